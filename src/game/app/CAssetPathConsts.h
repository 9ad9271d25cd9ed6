#pragma once

#include <array>

namespace Game::CAssetPathConsts {

/// The effect templates that INITIALIZE loads for good. At present every screen loads its own.
inline constexpr std::array<const char*, 0> COMMON_SFXS{};

} // namespace Game::CAssetPathConsts
