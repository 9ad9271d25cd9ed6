/*
 * Looks up one cell of a language table by row id and member name and writes it to the object's
 * text. A dirty flag joins the callers: SetLanguageInfo and a language change set it and try at
 * once, and enabling the object tries again if that was too early.
 */
#include "game/ui/localisation/LanguageHelper.h"

#include "base/text/Format.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/log/CLogger.h"
#include "game/datapool/DataPoolProxy.h"

namespace Game {
namespace {

const RegisterType<LanguageHelper, Behaviour> registered("LanguageHelper");

std::string HierarchyPath(const SceneObject& object) {
    return object.Parent() ? HierarchyPath(*object.Parent()) + "/" + object.Name() : object.Name();
}

} // namespace

void LanguageHelper::Describe(TypeBuilder<LanguageHelper>& type) {
    type.Field<&LanguageHelper::tab>("tab").Field<&LanguageHelper::param>("param").Field<&LanguageHelper::id>(
        "id");
}

void LanguageHelper::SetLanguageInfo(std::string table, std::string member, int rowId) {
    tab = std::move(table);
    param = std::move(member);
    id = rowId;
    OnLanguageChanged();
}

void LanguageHelper::RefreshContent() {
    const auto tables = DataPoolProxy::Instance();
    // The flag stays set on this return, so a later OnEnable can still do the work once the tables
    // are open.
    if (!isDirty || id <= 0 || !tables->inited)
        return;
    // Cleared before the lookup, so a missing row is logged once for each change and not at every
    // enabling.
    isDirty = false;

    const std::string member = param.empty() ? "t_panellanguage" : param;
    const auto row =
        tables->FindByKey(E_DATA_POOL::LANGUAGE, tab.empty() ? "panel_static_language" : tab, id);
    if (!row || !row->IsValid()) {
        return CLogger::Log(
            Format("[LanguageHelper] {0} id : {1} {2} error.  {3}", tab, id, member, HierarchyPath(Owner())),
            &Owner());
    }
    const auto text = Owner().GetComponent<UI::Text>();
    if (const auto content = row->MemberOf(member); text && content->IsValid())
        text->SetText(content->ToString());
}

void LanguageHelper::OnLanguageChanged() {
    isDirty = true;
    RefreshContent();
}

} // namespace Game
