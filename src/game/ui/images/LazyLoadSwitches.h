#pragma once

/// What scripts turn on for the lazily loading components to read.
namespace Game::Util {

inline bool EnableImageLazyLoad = false;
inline bool EnableSfxLazyLoad = false;

} // namespace Game::Util
