#include "game/ui/controls/TextLinkClickHelper.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/types/RegisterType.h"
#include "game/platform/device/NativeUtil.h"

namespace Game {
namespace {

const RegisterType<TextLinkClickHelper, Behaviour> registered("TextLinkClickHelper");

} // namespace

void TextLinkClickHelper::OnCreate() {
    m_text = Owner().GetComponent<UI::Text>();
}

// The canvas converts the point through the camera that shows it, which for the screens is the UI camera.
void TextLinkClickHelper::OnPointerClick(UI::PointerEvent& event) {
    const Handle<UI::Canvas> canvas =
        event.hit.canvas ? event.hit.canvas : Owner().GetComponentInParent<UI::Canvas>();
    if (!m_text || !canvas)
        return;
    const std::optional<Vector2> local = canvas->ScreenToLocal(m_text->GetTransform(), event.position);
    if (!local)
        return;
    if (const std::optional<std::string> link = m_text->LinkAt(*local))
        NativeUtil::CustomOpenURL(*link);
}

} // namespace Game
