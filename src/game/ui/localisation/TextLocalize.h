#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Notes that its object missed the scripts' event "C_UI_RESET_LANGUAGE" by being inactive. It changes no
/// text; LanguageHelper does that.
class TextLocalize final : public Behaviour {
public:
    static void Describe(TypeBuilder<TextLocalize>& type);

    int languageID = 0;
    bool needRefresh = true;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnResetLanguage(const Value::List&) { needRefresh |= !Owner().IsActiveInHierarchy(); }
};

} // namespace Game
