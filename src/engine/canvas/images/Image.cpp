/*
 * Builds an image's mesh from its sprite and type: one quad, nine slices, a bar or a fan.
 * OnPopulateMesh chooses the shape, and the helpers cut the area and the texture coordinates by
 * the same fractions, so that a partial fill uncovers the picture instead of squeezing it. The
 * Codec carries a failed sprite along with the field, which keeps such an image apart from one
 * that never had a sprite.
 */
#include "engine/canvas/images/Image.h"

#include "engine/graphics/resources/Texture.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {

/// A failure travels boxed, so that a copy of the image draws nothing as well.
template <>
struct Codec<UI::Image::SpriteField> {
    static Value Write(const UI::Image::SpriteField& field) {
        // An empty handle alone would read back as an image without a sprite, which draws a plain
        // colour.
        return field.failed ? Value::Boxed(field) : Codec<Handle<Sprite>>::Write(field.sprite);
    }

    static void Read(const Value& value, UI::Image::SpriteField& field, References& references) {
        if (const auto failed = value.Unbox<UI::Image::SpriteField>()) {
            field = *failed;
            return;
        }
        Codec<Handle<Sprite>>::Read(value, field.sprite, references);
        // A null value asked for no sprite, so only a value that names one and yields none counts
        // as failed.
        field.failed = !value.IsNull() && !field.sprite;
    }
};

} // namespace Engine

namespace Engine::UI {
namespace {

const RegisterType<Image, Graphic> registered("Image");

Vector2 PointAt(Rect rect, Vector2 fraction) {
    return rect.Min() + Vector2::Scale(rect.Size(), fraction);
}

/// The rectangle within the borders, which shrink where they would overlap.
Rect WithinBorders(Rect area, Vector4 border) {
    // The border's x and y are the left and bottom widths, z and w the right and top ones.
    Vector2 before{border.x, border.y}, after{border.z, border.w};
    for (const int axis : {0, 1}) {
        // Borders of 20 and 40 in a width of 30 are scaled by 30 / 60 to 10 and 20, so they meet
        // and leave no middle. Each axis shrinks by itself.
        if (const float both = before[axis] + after[axis]; both > 0 && both > area.Size()[axis]) {
            before[axis] *= area.Size()[axis] / both;
            after[axis] *= area.Size()[axis] / both;
        }
    }
    return Rect::FromCorners(area.Min() + before, area.Max() - after);
}

/// One of the nine cells that an inner rectangle cuts an outer one into.
Rect Cell(Rect outer, Rect inner, int column, int row) {
    // Four corner points give four vertical and four horizontal lines. Column c lies between lines
    // c and c + 1, so column 1, row 1 is the inner rectangle.
    const std::array lines{outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

/// Where a ray from the centre of the unit square leaves it; in turns, anticlockwise from the bottom.
Vector2 OnUnitSquare(float turns) {
    // Turn 0 points down and gives (0.5, 0); turn 0.25 gives (1, 0.5). Dividing by twice the
    // larger component brings that component to half a unit, which is the edge: turn 0.125 gives
    // the corner (1, 0).
    const Vector2 direction{std::sin(turns * 2 * Math::kPi), -std::cos(turns * 2 * Math::kPi)};
    return Vector2(0.5f, 0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

std::vector<EnumName> EnumNames(ImageType) {
    return {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
}

std::vector<EnumName> EnumNames(FillMethod) {
    using enum FillMethod;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial360", Radial360}};
}

std::vector<EnumName> EnumNames(FillOrigin) {
    using enum FillOrigin;
    return {{"Bottom", Bottom}, {"Right", Right}, {"Top", Top}, {"Left", Left}};
}

void Image::Describe(TypeBuilder<Image>& type) {
    // Goes through the whole field, not GetSprite and SetSprite, which would lose the failed flag.
    type.Property<&Image::ReadSpriteField, &Image::WriteSpriteField>("sprite")
        .Property<&Image::Type, &Image::SetType>("imageType")
        .Property<&Image::PreservesAspect, &Image::SetPreservesAspect>("preserveAspect")
        .Property<&Image::FillAmount, &Image::SetFillAmount>("fillAmount")
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
        .Property<&Image::GetFillOrigin, &Image::SetFillOrigin>("fillOrigin")
        .Property<&Image::FillsClockwise, &Image::SetFillsClockwise>("fillClockwise");
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = Shown()) {
        GetRectTransform().SetSize(0, sprite->GetRect().width);
        GetRectTransform().SetSize(1, sprite->GetRect().height);
    }
}

Handle<Texture> Image::MainTexture() const {
    const Sprite* sprite = Shown();
    return sprite ? sprite->GetTexture() : nullptr;
}

LayoutSize Image::Measure(int axis) {
    const Sprite* sprite = Shown();
    if (!sprite)
        return {};
    const Vector4 border = sprite->Border();
    const Vector2 borders{border.x + border.z, border.y + border.w};
    // A sliced image can shrink to its borders: a sprite 64 wide with borders of 8 on both sides
    // prefers 16 when sliced and 64 otherwise.
    return {.preferred = (m_type == ImageType::Sliced ? borders : sprite->GetRect().Size())[axis]};
}

void Image::OnPopulateMesh(UIMesh& mesh) {
    const Sprite* sprite = Shown();
    // Testing for a shown sprite first lets an override sprite appear even when the image's own
    // failed to load.
    if (!sprite && m_sprite.failed)
        return;
    const Rect uv = sprite ? sprite->OuterUV() : Rect{0, 0, 1, 1};
    // Without a sprite there are no borders to cut along, so a sliced image then takes the next
    // branch and draws a plain quad.
    if (m_type == ImageType::Sliced && sprite)
        AddSlices(mesh, *sprite);
    else if (m_type != ImageType::Filled)
        mesh.AddQuad(Area(), uv, GetColor());
    else if (m_fillMethod == FillMethod::Radial360)
        AddSector(mesh, Area(), uv);
    else
        AddBar(mesh, Area(), uv);
}

Rect Image::Area() const {
    const RectTransform& transform = GetRectTransform();
    const Rect rect = transform.GetRect();
    const Vector2 native = Shown() ? Shown()->GetRect().Size() : Vector2();
    // A missing sprite leaves the native size at zero, so this also guards the divisions below.
    if (!m_preserveAspect || native.x <= 0 || native.y <= 0)
        return rect;
    // The smaller ratio makes the sprite fit both ways: 50 by 50 in a rectangle of 200 by 100 is
    // scaled by 2, to 100 by 100. The rectangle is then laid out about the pivot, so a pivot at
    // the left keeps the picture at the left.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    return {-size.x * transform.Pivot().x, -size.y * transform.Pivot().y, size.x, size.y};
}

void Image::AddSlices(UIMesh& mesh, const Sprite& sprite) const {
    const Rect outer = GetRectTransform().GetRect();
    const Rect inner = WithinBorders(outer, sprite.Border());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Empty cells are skipped, such as the outer columns of a sprite without side borders.
            // The texture cells use the sprite's full borders, so shrunken corners are scaled
            // down, not cropped.
            if (const Rect cell = Cell(outer, inner, column, row); cell.width > 0 && cell.height > 0)
                mesh.AddQuad(cell, Cell(sprite.OuterUV(), sprite.InnerUV(), column, row), GetColor());
        }
    }
}

void Image::AddBar(UIMesh& mesh, Rect area, Rect uv) const {
    const int axis = m_fillMethod == FillMethod::Vertical ? 1 : 0;
    Vector2 min, max = Vector2::One();
    // Any origin that doesn't fit the axis counts as left or bottom, which is why the default
    // Bottom also suits a horizontal fill. An amount of 0.3 from the right covers the fractions
    // 0.7 to 1.
    if (m_fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top))
        min[axis] = 1 - m_fillAmount;
    else
        max[axis] = m_fillAmount;
    const auto part = [&](Rect rect) { return Rect::FromCorners(PointAt(rect, min), PointAt(rect, max)); };
    mesh.AddQuad(part(area), part(uv), GetColor());
}

// A fan with a point at every eighth of a turn, which takes in the corners.
void Image::AddSector(UIMesh& mesh, Rect area, Rect uv) const {
    const auto addVertex = [&](Vector2 at) {
        mesh.vertices.push_back({Vector3(PointAt(area, at)), GetColor(), PointAt(uv, at)});
    };
    // Depends on the order of FillOrigin's values: Bottom, Right, Top and Left become 0, 0.25, 0.5
    // and 0.75 turns, anticlockwise as OnUnitSquare counts them.
    const float start = static_cast<float>(m_fillOrigin) / 4;
    // The indices count from here, because the mesh may already hold vertices.
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    addVertex({0.5f, 0.5f});
    addVertex(OnUnitSquare(start));
    // Each step adds one point and one triangle, the last cut short at the amount. For 0.3, which
    // is 2.4 eighths, the points lie at 0.125, 0.25 and 0.3 turns. An amount of 0 adds no
    // triangle, and 1 adds eight, ending where it started.
    for (std::uint32_t step = 1; static_cast<float>(step - 1) < m_fillAmount * 8; ++step) {
        const float turned = std::min(static_cast<float>(step) / 8, m_fillAmount);
        addVertex(OnUnitSquare(m_fillClockwise ? start - turned : start + turned));
        mesh.indices.insert(mesh.indices.end(), {centre, centre + step, centre + step + 1});
    }
}

} // namespace Engine::UI
