#pragma once

#include "engine/canvas/images/Sprite.h"
#include "game/core/Prelude.h"

namespace Game {

/// A sprite of the scripts' cache, which unloads it once nothing shows it.
struct SpriteInfo {
    /// How many SpriteHolds have it.
    int reference = 0;
    /// The cache's key.
    std::string path;
    /// Where it was really loaded from: the key, or that of a localised sprite's fallback.
    std::string assetPath;
    Handle<Sprite> sprite;
};

/// One count on a SpriteInfo, or on none. It also ends with a component that was never active, and so gets no
/// OnDestroy.
class SpriteHold {
public:
    SpriteHold() = default;
    SpriteHold(const SpriteHold&) = delete;
    SpriteHold& operator=(const SpriteHold&) = delete;
    ~SpriteHold() { MoveTo(nullptr); }

    /// False when that is the record held already.
    bool MoveTo(std::shared_ptr<SpriteInfo> info) {
        if (info == m_info)
            return false;
        if (m_info)
            --m_info->reference;
        m_info = std::move(info);
        if (m_info)
            ++m_info->reference;
        return true;
    }

    Handle<Sprite> GetSprite() const { return m_info ? m_info->sprite : nullptr; }

private:
    std::shared_ptr<SpriteInfo> m_info;
};

} // namespace Game
