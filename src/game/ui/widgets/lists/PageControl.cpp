/*
 * Grows or shrinks a row of toggles to match a page count and switches on the one for the current
 * page. The template stays inactive and only its copies are shown. The count must be set before a
 * page can be selected, because an index without an indicator is ignored.
 */
#include "game/ui/widgets/lists/PageControl.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<PageControl, Behaviour> registered("PageControl");
}

void PageControl::Describe(TypeBuilder<PageControl>& type) {
    type.Field<&PageControl::indicatorBase>("indicatorBase").Field<&PageControl::indicators>("indicators");
}

void PageControl::OnCreate() {
    if (indicatorBase)
        indicatorBase->Owner().SetActive(false);
}

void PageControl::SetNumberOfPages(int number) {
    number = std::max(number, 0);
    // Without a template nothing can be added, so a call can then only shorten the row.
    while (indicatorBase && static_cast<int>(indicators.size()) < number) {
        Transform& model = indicatorBase->GetTransform();
        const Handle<SceneObject> copy = Instantiate(indicatorBase->Owner(), model.Parent());
        copy->SetActive(true);
        copy->GetTransform().SetLocalScale(model.LocalScale());
        copy->GetTransform().SetLocalPosition({});
        const Handle<UI::Toggle> toggle = copy->GetComponent<UI::Toggle>();
        toggle->SetOn(false);
        indicators.push_back(toggle);
    }
    // Shortening the row past the lit indicator leaves none on until SetCurrentPage is called
    // again.
    while (static_cast<int>(indicators.size()) > number) {
        // An entry whose toggle is already gone is still popped, so the loop ends.
        if (indicators.back())
            Destroy(indicators.back()->Owner());
        indicators.pop_back();
    }
}

// Without a group of toggles to do it, the page control itself switches the others off.
void PageControl::SetCurrentPage(int index) {
    if (index < 0 || index >= static_cast<int>(indicators.size()))
        return;
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        if (indicators[i])
            indicators[i]->SetOn(static_cast<int>(i) == index);
    }
}

} // namespace Game
