/*
 * Builds a scrolling list of 1,000 rows behind a clipping mask, and checks that its cost does not
 * depend on how far it is scrolled. Row 900 may need no more draw calls than row 10. A frame that
 * scrolls must then allocate nothing, and its time is reported.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Frame.h"
#include "support/Report.h"

using namespace Engine;

namespace {

constexpr int kRows = 1000;
constexpr float kRowHeight = 60;

struct List {
    Handle<UI::Canvas> canvas;
    Handle<UI::ScrollView> scroll;
};

List MakeList() {
    const auto canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
    const auto view = SceneObject::Create("View", canvas->GetTransform())->AddComponent<UI::Image>();
    // At 600 units high the view holds ten rows of 60, or parts of eleven when a row is cut at the
    // top.
    view->GetRectTransform().SetSizeDelta({400, 600});
    view->Owner().AddComponent<UI::RectMask>();
    const auto scroll = view->Owner().AddComponent<UI::ScrollView>();
    scroll->horizontal = false;
    auto& content = UI::RectTransform::Of(*SceneObject::Create("Rows", view->GetTransform()));
    // The content is anchored along the view's top edge and has its pivot in the middle of its own
    // top, so position 0 shows the first row and a larger y moves the rows up.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    // The width is relative to the anchors, so 0 makes the content as wide as the view. The height
    // is that of all rows, 60,000 units.
    content.SetSizeDelta({0, kRows * kRowHeight});
    const auto grid = content.Owner().AddComponent<UI::GridLayout>();
    grid->SetCellSize({400, kRowHeight});
    grid->SetConstraint(UI::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    for (int i = 0; i < kRows; ++i) {
        const auto row = SceneObject::Create("Row", content)->AddComponent<UI::Image>();
        row->SetColor(i % 2 ? Color(0.2f, 0.3f, 0.5f) : Color(0.3f, 0.4f, 0.6f));
        const auto label = SceneObject::Create("Label", row->GetTransform())->AddComponent<UI::Text>();
        label->GetRectTransform().SetSizeDelta({360, 50});
        label->SetText("Catch " + std::to_string(i + 1));
    }
    scroll->content = content;
    return {canvas, scroll};
}

int DrawCallsAtRow(const List& list, int row) {
    // Brings the row to the top of the view: row 10 gives 600, row 900 gives 54,000.
    list.scroll->content->SetAnchoredPosition({0, static_cast<float>(row) * kRowHeight});
    Frame::Run(1.0 / 60);
    Graphics::CaptureScreen();
    return Graphics::Stats().drawCalls;
}

} // namespace

int main() {
    const List list = MakeList();
    const int atTen = DrawCallsAtRow(list, 10);
    const int atNineHundred = DrawCallsAtRow(list, 900);
    Bench::AtMost(1, "Draw calls of 1,000 clipped rows at row 900 / at row 10", atNineHundred, atTen,
                  "draws");

    // Every row is drawn once first, so that only the scrolling itself is measured.
    for (int row = 0; row < kRows; row += 5)
        DrawCallsAtRow(list, row);
    // Starts with row 100 at the top.
    float y = 100 * kRowHeight;
    const auto scrollFrame = [&] {
        // Moves on in every call, so that no frame finds the list where it was. As 7 and 60 share
        // no factor, the rows pass through 60 different offsets against the view's edge.
        y += 7;
        list.scroll->content->SetAnchoredPosition({0, y});
        Frame::Run(1.0 / 60);
        // Prepares the draws directly, so that the measured frame includes this work without a
        // screen capture.
        list.canvas->PrepareDraws();
    };
    // Runs once uncounted, so that first-time work does not appear as an allocation of scrolling.
    scrollFrame();
    Bench::Limit(0, "A frame that scrolls 1,000 clipped rows", Bench::AllocationsIn(scrollFrame),
                 "allocations");
    Bench::Figure("A frame that scrolls 1,000 clipped rows", Bench::SecondsPerCall(scrollFrame), "s");
}
