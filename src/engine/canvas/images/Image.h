#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/images/Sprite.h"

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

enum class ImageType {
    Simple,
    /// Stretches only what lies within the sprite's borders.
    Sliced,
    /// Shows the part that the fill amount says.
    Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A horizontal fill starts at the left unless told Right, a vertical one at the bottom unless told Top.
enum class FillOrigin { Bottom, Right, Top, Left };

std::vector<EnumName> EnumNames(ImageType);
std::vector<EnumName> EnumNames(FillMethod);
std::vector<EnumName> EnumNames(FillOrigin);

/// Shows a sprite, one unit to its pixel where it is not stretched, or without one a plain colour. One whose
/// sprite was named in its record but failed to load draws nothing until it is given a sprite, so that a
/// damaged picture leaves what lies behind it in view.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Image>& type);

    /// The sprite as a record names it; failed when the name resolved to nothing.
    struct SpriteField {
        Handle<Sprite> sprite;
        bool failed = false;
        bool operator==(const SpriteField&) const = default;
    };

    Handle<Sprite> GetSprite() const { return m_sprite.sprite; }
    void SetSprite(Handle<Sprite> sprite) { ChangeAll(m_sprite, SpriteField{std::move(sprite)}); }
    /// Whether the sprite that its record named failed to load.
    bool SpriteFailed() const { return m_sprite.failed; }
    /// Shown in the sprite's place while it is set.
    Handle<Sprite> OverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(Handle<Sprite> sprite) { ChangeAll(m_overrideSprite, sprite); }

    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { ChangeAll(m_type, type); }
    /// Not for a sliced image.
    bool PreservesAspect() const { return m_preserveAspect; }
    void SetPreservesAspect(bool preserve) { ChangeMesh(m_preserveAspect, preserve); }

    /// Clamped to [0, 1].
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { ChangeMesh(m_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { ChangeMesh(m_fillMethod, method); }
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { ChangeMesh(m_fillOrigin, origin); }
    bool FillsClockwise() const { return m_fillClockwise; }
    void SetFillsClockwise(bool clockwise) { ChangeMesh(m_fillClockwise, clockwise); }

    /// Takes the sprite's size. Nothing without one.
    void SetNativeSize();

    Handle<Texture> MainTexture() const override;
    LayoutSize Measure(int axis) override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    const Sprite* Shown() const { return (m_overrideSprite ? m_overrideSprite : m_sprite.sprite).Get(); }
    SpriteField ReadSpriteField() const { return m_sprite; }
    void WriteSpriteField(SpriteField field) { ChangeAll(m_sprite, std::move(field)); }
    Rect Area() const;
    void AddSlices(UIMesh& mesh, const Sprite& sprite) const;
    void AddBar(UIMesh& mesh, Rect area, Rect uv) const;
    void AddSector(UIMesh& mesh, Rect area, Rect uv) const;

    SpriteField m_sprite;
    Handle<Sprite> m_overrideSprite;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    FillOrigin m_fillOrigin = FillOrigin::Bottom;
    bool m_fillClockwise = true;
};

} // namespace Engine::UI
