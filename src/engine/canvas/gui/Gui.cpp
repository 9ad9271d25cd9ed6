/*
 * Draws labels and windows at once, while the render pipeline raises its GUI event. DrawPass sets
 * up the shared State, runs each subscriber of Drawing() and takes the context away again, which
 * is how Context() knows that a call came at the wrong time. Shapes are built in pixels and go
 * through DrawMesh. Only the drag is remembered between pictures, so callers hold their windows'
 * rectangles themselves.
 */
#include "engine/canvas/gui/Gui.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/canvas/UIMesh.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "engine/input/Input.h"

namespace Engine::UI::Gui {
namespace {

constexpr float kTitleHeight = 18;
constexpr Color kWindowColor{0.22f, 0.22f, 0.24f, 0.9f};

// Lives on the stack of open windows while the content runs. The last one is the window that
// coordinates and DragWindow refer to.
struct WindowFrame {
    int id;
    Rect rect;
    bool draggable = false;
};

struct State {
    Event<void()> drawing;
    Color tint = Color::White();
    RenderContext* context = nullptr;
    float screenHeight = 0;
    std::vector<WindowFrame> windows;
    // The id of the window being dragged, kept between pictures; empty when there is none.
    std::optional<int> dragged;
    Vector2 lastPointer;
    /// Reused from picture to picture, so that the overlay makes no new asset each time.
    std::vector<Handle<Mesh>> meshes;
    std::size_t nextMesh = 0;
};

State& Current() {
    return NeverDestroyed<State>();
}

RenderContext& Context() {
    if (!Current().context)
        throw StateError("immediate-mode drawing belongs inside Gui::Drawing");
    return *Current().context;
}

/// From GUI points, in the present window, to the overlay's pixels.
Rect ToPixels(Rect rect) {
    const State& state = Current();
    Vector2 origin;
    if (!state.windows.empty())
        origin = state.windows.back().rect.Min();
    // Flips y and takes the lower edge: on a screen 600 high, a label at y 10 with height 20, in a
    // window at y 100, starts at pixel 600 - 110 - 20 = 470.
    return {rect.x + origin.x, state.screenHeight - (rect.y + origin.y) - rect.height, rect.width,
            rect.height};
}

// In screen points, not relative to a window, so it compares directly with a top-level window's
// rectangle.
Vector2 PointerInGui() {
    const Vector2 mouse = Input::MousePosition();
    return {mouse.x, Current().screenHeight - mouse.y};
}

Mesh& NextMesh() {
    State& state = Current();
    // Each shape of a picture gets a mesh of its own, so the pool grows to the largest number of
    // shapes in one picture. The check below fills a new slot, and also one whose mesh has since
    // been destroyed.
    if (state.nextMesh == state.meshes.size())
        state.meshes.emplace_back();
    if (!state.meshes[state.nextMesh])
        state.meshes[state.nextMesh] = Asset::Create<Mesh>();
    return *state.meshes[state.nextMesh++];
}

void DrawMesh(const UIMesh& shape, Texture& texture) {
    if (shape.vertices.empty())
        return;
    Mesh& mesh = NextMesh();
    MeshData data = mesh.Take();
    data.Clear();
    data.subMeshes.resize(1);
    for (const UIVertex& vertex : shape.vertices) {
        data.vertices.push_back(vertex.position);
        data.colors.push_back(vertex.color);
        data.uv.push_back(vertex.uv0);
    }
    data.subMeshes[0] = shape.indices;
    mesh.Set(std::move(data));
    // With depth neither tested nor written, the order of the calls alone decides what covers
    // what.
    Context().Draw({.mesh = &mesh,
                    .material = BuiltIn::GetMaterial("Engine/Sprite").Get(),
                    .mainTexture = &texture,
                    .state = {.cull = CullMode::Off, .depthTest = DepthTest::Always, .depthWrite = false}});
}

void DrawText(Rect pixels, std::string_view text, const GuiStyle& style) {
    const Handle<Font> font = style.font ? style.font : Font::Default();
    if (!font || text.empty())
        return;
    const ShapedText shaped(text, font->Faces());
    // An infinite width means that no line is ever too long, which turns wrapping off.
    const TextLayout layout(shaped, static_cast<float>(style.fontSize), 1,
                            style.wordWrap ? pixels.width : std::numeric_limits<float>::infinity());
    const Color color = style.textColor * Current().tint;
    UIMesh mesh;
    GlyphAtlas* atlas = &GlyphAtlas::Current();
    // On failure the quads added so far are dropped, as they refer to the old atlas. The layout is
    // then repeated on a new one, and `atlas` follows so that the texture drawn matches the quads'
    // coordinates.
    if (!layout.AddGlyphQuads(mesh, pixels, style.alignment, *atlas, 1, color)) {
        mesh.Clear();
        atlas = &GlyphAtlas::Replace(GlyphAtlas::kUsualSide);
        layout.AddGlyphQuads(mesh, pixels, style.alignment, *atlas, 1, color);
    }
    DrawMesh(mesh, *atlas->GetTexture());
}

void DrawBox(Rect pixels, Color color) {
    UIMesh mesh;
    mesh.AddQuad(pixels, {0, 0, 1, 1}, color * Current().tint);
    DrawMesh(mesh, *BuiltIn::WhiteTexture());
}

// Runs once the window's content has returned, when it is known whether DragWindow was called.
void FollowPointer(WindowFrame& window) {
    State& state = Current();
    const Vector2 pointer = PointerInGui();
    // Where windows overlap, the one drawn later overwrites the id and so gets the drag. The
    // earlier one has not moved, because lastPointer was set to this very position and the
    // difference is zero.
    if (window.draggable && Input::WentDown(Key::MouseLeft) && window.rect.Contains(pointer))
        state.dragged = window.id, state.lastPointer = pointer;
    // An empty optional differs from every id, so this also returns when nothing is dragged.
    if (state.dragged != window.id)
        return;
    if (!Input::IsHeld(Key::MouseLeft) || !window.draggable) {
        state.dragged.reset();
        return;
    }
    // A pointer going from (50, 40) to (53, 45) moves the window by (3, 5). The box is already
    // drawn by now, so the move shows in the next picture, if the caller passes the returned
    // rectangle back in.
    window.rect.x += pointer.x - state.lastPointer.x;
    window.rect.y += pointer.y - state.lastPointer.y;
    state.lastPointer = pointer;
}

void DrawPass(RenderContext& context) {
    State& state = Current();
    if (state.drawing.Empty())
        return;
    // The context and height must be set before any subscriber runs: Context() and the flip of y
    // depend on them.
    state.context = &context;
    state.screenHeight = static_cast<float>(context.CameraTarget().Height());
    state.nextMesh = 0;
    // Each subscriber starts untinted, so that one overlay's colour does not spill into the next.
    state.drawing.ForEach([&](const auto& draw) {
        state.tint = Color::White();
        Guarded(draw);
    });
    state.tint = Color::White();
    state.windows.clear();
    // From here on, Context() throws until the next pass.
    state.context = nullptr;
}

struct Subscription {
    Subscription() { RenderPipeline::DrawGui() += &DrawPass; }
};

const Subscription subscription;

} // namespace

Event<void()>& Drawing() {
    return Current().drawing;
}

Color GetColor() {
    return Current().tint;
}

void SetColor(Color tint) {
    Current().tint = tint;
}

GuiStyle LabelStyle() {
    return {};
}

GuiStyle WindowStyle() {
    return {.alignment = Alignment::UpperCenter};
}

void Label(Rect rect, std::string_view text, const GuiStyle& style) {
    // Called only for its check. Without it, a label with empty text would return quietly even
    // outside Drawing().
    Context();
    DrawText(ToPixels(rect), text, style);
}

Rect Window(int id, Rect rect, const std::function<void(int id)>& content, std::string_view title) {
    Context();
    State& state = Current();
    WindowFrame window{id, rect};
    // Pushed before ToPixels, so that the corner {0, 0} below means this window's own corner.
    state.windows.push_back(window);
    const Rect placed = ToPixels({0, 0, rect.width, rect.height});
    DrawBox(placed, kWindowColor);
    // Pixels grow upwards, so the title strip lies at the upper end: a box at pixel 200 with
    // height 100 has its title from 282 to 300.
    DrawText({placed.x, placed.y + placed.height - kTitleHeight, placed.width, kTitleHeight}, title,
             WindowStyle());
    // Guarded, so that content which throws still reaches the pop below and doesn't shift what is
    // drawn after it.
    Guarded([&] { content(id); });
    // DragWindow marks the copy on the stack, so the flag has to be fetched before that copy is
    // popped.
    window.draggable = state.windows.back().draggable;
    state.windows.pop_back();
    FollowPointer(window);
    return window.rect;
}

void DragWindow() {
    Context();
    if (Current().windows.empty())
        throw StateError("DragWindow belongs inside a window's content");
    Current().windows.back().draggable = true;
}

} // namespace Engine::UI::Gui
