#pragma once

namespace Game {

/// Whether a rotation is relative to the effect's parent or to the world.
enum class e_SfxRotationType { Local, World };

/// What of an effect follows its parent at every tick.
enum class e_SfxLinkType { None, PosRotate, PosOnly, RotOnly };

} // namespace Game
