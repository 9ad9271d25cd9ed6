/*
 * Binds list, paging, line and layout widgets for scripts, spread over four modules. Each `Bind`
 * function fills one module, and the `Bindings` objects at the end pair the functions with their
 * module names. Most entries point directly at members; lambdas are used to pick an overload, to
 * wrap a transform in a handle or to convert an enum to and from a number.
 */
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/graphics/components/Camera.h"
#include "game/bindings/Bindings.h"
#include "game/ui/widgets/effects/Empty4Raycast.h"
#include "game/ui/widgets/effects/FishCollectionHelper.h"
#include "game/ui/widgets/layout/TipsPosTool.h"
#include "game/ui/widgets/lines/UISmoothLineRenderer.h"
#include "game/ui/widgets/lists/LateSetActiveGroup.h"
#include "game/ui/widgets/lists/PagingScrollViewController.h"
#include "game/ui/widgets/lists/RankingList.h"

namespace Game {
namespace {

void BindGlobal(Module& module) {
    // Bound before `PagingScrollViewController`, which names this class as its base. The getter
    // takes a mutable reference, unlike the `rectTransform` getter of `RankingList`, so it cannot
    // be called on a const controller.
    Class<ViewController, Behaviour>(module, "ViewController")
        .Variable("CachedRectTransform",
                  [](ViewController& self) { return Handle<UI::RectTransform>(self.CachedRectTransform()); });
    Class<PagingScrollViewController, ViewController>(module, "PagingScrollViewController")
        .Function<&PagingScrollViewController::OnEndDrag>("OnEndDrag")
        .Function<&PagingScrollViewController::SetCurrentPage>("SetCurrentPage")
        .Variable<&PagingScrollViewController::CachedScrollRect>("CachedScrollRect")
        .Event<&PagingScrollViewController::onScroll>("onScroll");
    Class<FishCollectionHelper, Behaviour>(module, "FishCollectionHelper")
        .Variable<&FishCollectionHelper::left>("left")
        .Variable<&FishCollectionHelper::right>("right")
        .Variable<&FishCollectionHelper::CameraZoomInDefaultPosition>("CameraZoomInDefaultPosition")
        .Variable<&FishCollectionHelper::CameraZoomInDefaultRotation>("CameraZoomInDefaultRotation");
}

void BindEngineUI(Module& module) {
    // The plural and singular names are separate functions: `SetRankDatas` and `GetRankDatas` are
    // bound beside `SetRankData` and `GetRankData`, so a missing letter in a script picks another
    // function rather than failing by name. `ResetContent` passes false when called without an
    // argument. `rectTransform` can be read but not assigned.
    Class<RankingList, Behaviour>(module, "RankingList")
        .Function<&RankingList::SetMaxCount>("SetMaxCount")
        .Function<&RankingList::GetMaxCount>("GetMaxCount")
        .Function<&RankingList::ResetContent>("ResetContent", Defaults(false))
        .Function<&RankingList::GetItemTransformById>("GetItemTransformById")
        .Function<&RankingList::GetIndexById>("GetIndexById")
        .Function<&RankingList::AddOnItemUpdateCallback>("AddOnItemUpdateCallback")
        .Function<&RankingList::RemoveOnItemUpdateCallback>("RemoveOnItemUpdateCallback")
        .Function<&RankingList::ClearOnItemUpdateCallback>("ClearOnItemUpdateCallback")
        .Function<&RankingList::SetGetRemoveTween>("SetGetRemoveTween")
        .Function<&RankingList::SetGetMoveTween>("SetGetMoveTween")
        .Function<&RankingList::SetRankDatas>("SetRankDatas")
        .Function<&RankingList::GetRankDatas>("GetRankDatas")
        .Function<&RankingList::GetChildHeight>("GetChildHeight")
        .Function<&RankingList::SetRankData>("SetRankData")
        .Function<&RankingList::GetRankData>("GetRankData")
        .Function<&RankingList::RemoveRankData>("RemoveRankData")
        .Function<&RankingList::ClearRankDatas>("ClearRankDatas")
        .Variable("rectTransform",
                  [](const RankingList& self) { return Handle<UI::RectTransform>(self.rectTransform()); });
    // Adds no entries of its own; scripts get the type and what its base offers.
    Class<Empty4Raycast, UI::Graphic>(module, "Empty4Raycast");
}

void BindExtensions(Module& module) {
    using Line = UISmoothLineRenderer;
    // Scripts see only the pairs listed for the two enums, so a new C++ value must be added here
    // too.
    Enum<JoinType>(module, "JoinType", {{"Bevel", JoinType::Bevel}, {"Miter", JoinType::Miter}});
    Enum<BezierType>(module, "BezierType", {{"None", BezierType::None}, {"Smooth", BezierType::Smooth}});
    // `LineJoins`, `BezierMode` and `drivenExternally` are plain members, so assigning them runs
    // no code of the renderer. The other five variables go through setters. `SmoothLine` is bound
    // once for 2D and once for 3D points; it is called without a renderer, and the lambdas'
    // parameter types pick the overload. The argument of `GetPosition` that may be left out is 0
    // by default.
    Class<Line, UI::Graphic>(module, "UISmoothLineRenderer")
        .Function<&Line::GetPosition>("GetPosition", Defaults(0))
        .Function<&Line::GetPositionBySegment>("GetPositionBySegment")
        .Function<&Line::GetClosestPoint>("GetClosestPoint")
        .Function("SmoothLine", [](const std::vector<Vector2>& points,
                                   float size) { return Line::SmoothLine(points, size); })
        .Function("SmoothLine", [](const std::vector<Vector3>& points,
                                   float size) { return Line::SmoothLine(points, size); })
        .Variable<&Line::LineJoins>("LineJoins")
        .Variable<&Line::BezierMode>("BezierMode")
        .Variable<&Line::drivenExternally>("drivenExternally")
        .Variable<&Line::LineThickness, &Line::SetLineThickness>("LineThickness")
        .Variable<&Line::RelativeSize, &Line::SetRelativeSize>("RelativeSize")
        .Variable<&Line::BezierSegmentsPerCurve, &Line::SetBezierSegmentsPerCurve>("BezierSegmentsPerCurve")
        .Variable<&Line::Points, &Line::SetPoints>("Points")
        .Variable<&Line::Segments, &Line::SetSegments>("Segments");
}

void BindUI(Module& module) {
    // `OnScrollMove` is bound like the other methods, so scripts can call it themselves as well as
    // `ManualRefresh`.
    Class<LateSetActiveGroup, Behaviour>(module, "LateSetActiveGroup")
        .Function<&LateSetActiveGroup::SetActiveWhenInViewport>("SetActiveWhenInViewport")
        .Function<&LateSetActiveGroup::OnScrollMove>("OnScrollMove")
        .Function<&LateSetActiveGroup::RegisterLateShow>("RegisterLateShow")
        .Function<&LateSetActiveGroup::ManualRefresh>("ManualRefresh")
        .Function<&LateSetActiveGroup::Clear>("Clear");
    // The last three arguments of `SetTipsPos` may be left out, and are then 1 and two
    // default-constructed vectors. `tipsPos` reaches scripts as an integer, so both its getter and
    // its setter have to cast.
    Class<TipsPosTool, Behaviour>(module, "TipsPosTool")
        .Function<&TipsPosTool::SetTipsPos>("SetTipsPos", Defaults(1.0f, Vector2(), Vector3()))
        .Variable<&TipsPosTool::defaultGoodsSize>("defaultGoodsSize")
        .Variable<&TipsPosTool::frameRect>("frameRect")
        .Variable<&TipsPosTool::tips>("tips")
        .Variable<&TipsPosTool::goods>("goods")
        .Variable<&TipsPosTool::goodsSize>("goodsSize")
        .Variable<&TipsPosTool::uiCamera>("uiCamera")
        .Variable(
            "tipsPos", [](const TipsPosTool& self) { return static_cast<int>(self.tipsPos); },
            [](TipsPosTool& self, int pos) {
                // Clamping comes before the cast so that any integer ends up between 0 and 3: -2
                // becomes 0, 7 becomes 3 and 2 stays as it is. The bounds are literals, so they
                // must be kept in step with `Pos`.
                self.tipsPos = static_cast<TipsPosTool::Pos>(std::clamp(pos, 0, 3));
            });
}

const Bindings global("", BindGlobal);
const Bindings engineUI("Engine.UI", BindEngineUI);
const Bindings extensions("Engine.UI.Extensions", BindExtensions);
const Bindings ui("UI", BindUI);

} // namespace
} // namespace Game
