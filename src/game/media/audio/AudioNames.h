#pragma once

namespace Game {

/// The groups that the mixer asset must hold.
namespace AudioGroupName {
constexpr char Master[] = "Master";
constexpr char BGM[] = "BGM";
constexpr char Effect[] = "Effect";
constexpr char UI[] = "UI";
constexpr char Environmental[] = "Environmental";
constexpr char Voice[] = "Voice";
} // namespace AudioGroupName

/// The snapshots of the mixer asset, which scripts pass as text.
namespace AudioSnapshotName {
constexpr char UI_Common[] = "UI_Common";
constexpr char Battle_Common[] = "Battle_Common";
constexpr char Battle_Ult[] = "Battle_Ult";
} // namespace AudioSnapshotName

} // namespace Game
