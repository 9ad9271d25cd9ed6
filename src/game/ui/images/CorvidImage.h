#pragma once

#include "engine/canvas/images/Image.h"
#include "game/ui/images/SpriteInfo.h"

namespace Game {

/// The image that LuaAssetHelper can give a sprite by path.
///
/// For a material with "_ParallaxOffset", every vertex also tells the shader the corners of the sprite within
/// its texture (uv1 and uv2) and what to do beyond them (uv3).
class CorvidImage final : public UI::Image {
public:
    enum class WRAP_MODE { MIRROR = 1, CLAMP };

    static void Describe(TypeBuilder<CorvidImage>& type);

    /// Shows the record's sprite, and keeps it loaded for that long. Nothing for the record that it has.
    void SetSprite(std::shared_ptr<SpriteInfo> spriteInfo);

    WRAP_MODE GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WRAP_MODE mode) { ChangeMesh(m_wrapMode, mode); }

private:
    void OnPopulateMesh(UI::UIMesh& mesh) override;
    bool IsMeshStale() const override { return m_builtForParallax != HasParallax(); }
    void OnDestroy() override;

    bool HasParallax() const;

    WRAP_MODE m_wrapMode = WRAP_MODE::CLAMP;
    /// Scenes carry these two for the art tools.
    bool _isBundleSprite = false;
    std::string _spritePath;
    SpriteHold _curSpriteInfo;
    bool m_builtForParallax = false;
};

std::vector<EnumName> EnumNames(CorvidImage::WRAP_MODE);

} // namespace Game
