/*
 * Finds the shared helper on demand and, while enabled, draws the shadow atlas's statistics as
 * lines of text. The figures come from Impl, which this code only reads and does not own, so
 * drawing is skipped while it is null. The drawing callback is added in OnEnable and removed in
 * OnDisable.
 */
#include "game/render/shadow/atlas/PerObjectShadowHelper.h"

#include "base/text/Format.h"
#include "engine/canvas/gui/Gui.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/shadow/atlas/PerObjectShadowImpl.h"

namespace Game {
namespace {

const RegisterType<PerObjectShadowHelper, Behaviour> registered("PerObjectShadowHelper");

constexpr float kLineHeight = 20;
constexpr float kLineWidth = 400;

} // namespace

void PerObjectShadowHelper::Describe(TypeBuilder<PerObjectShadowHelper>& type) {
    type.Field<&PerObjectShadowHelper::drawBounds>("drawBounds")
        .Field<&PerObjectShadowHelper::drawFrustumMesh>("drawFrustumMesh")
        .Field<&PerObjectShadowHelper::onscreenStatistics>("onscreenStatistics");
}

Handle<PerObjectShadowHelper> PerObjectShadowHelper::Instance() {
    // The search runs only while no helper is remembered; if it finds none, the next call searches
    // again.
    if (!s_instance)
        s_instance = SceneObject::FindOfType<PerObjectShadowHelper>();
    return s_instance;
}

void PerObjectShadowHelper::OnCreate() {
    KeepAcrossScenes(Owner());
}

void PerObjectShadowHelper::OnEnable() {
    UI::Gui::Drawing() += {this, &PerObjectShadowHelper::DrawStatistics};
}

void PerObjectShadowHelper::OnDisable() {
    // Has to name the same object and method as the addition in OnEnable, or the event would keep
    // calling a disabled helper.
    UI::Gui::Drawing() -= {this, &PerObjectShadowHelper::DrawStatistics};
}

void PerObjectShadowHelper::DrawStatistics() {
    if (!onscreenStatistics || !Impl)
        return;
    // Taken at the first drawing and kept for the later ones.
    if (!m_style)
        m_style = UI::Gui::LabelStyle();
    float top = 0;
    // Draws at the current height and moves down by a line: the title is at 0, the resolution at
    // 20, the count at 40 and the first slice at 60.
    const auto line = [&](std::string_view text) {
        UI::Gui::Label({0, top, kLineWidth, kLineHeight}, text, *m_style);
        top += kLineHeight;
    };
    line("-- Per Object Shadow ---");
    line(Format("AtlasRes: ({0}, {1})", Impl->AtlasResolution.x, Impl->AtlasResolution.y));
    line(Format("ObjectCount: {0}", Impl->ValidSliceCount()));
    for (const SliceData& slice : Impl->SliceDataList) {
        // Skipped slices take no line, so the list has no gaps.
        if (!slice.ShouldRender())
            continue;
        const Int2 size = slice.sliceDataPerFrame.sliceResolution;
        line(Format(" - {0}, res: ({1}, {2})", slice.gameObject->Name(), size.x, size.y));
    }
    line("");
}

} // namespace Game
