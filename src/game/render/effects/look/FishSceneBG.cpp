/*
 * Indexes the listed backgrounds by object name on creation; switching then hides all indexed ones
 * before showing the chosen one.
 */
#include "game/render/effects/look/FishSceneBG.h"

#include "base/Log.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<FishSceneBG, Behaviour> registered("FishSceneBG");

} // namespace

void FishSceneBG::Describe(TypeBuilder<FishSceneBG>& type) {
    type.Field<&FishSceneBG::BGList>("BGList");
}

void FishSceneBG::OnCreate() {
    Instance = *this;
    for (const Handle<SceneObject>& background : BGList) {
        if (!background)
            continue;
        if (!BGDict.Add(background->Name(), background)) {
            // Indexing stops at the first repeated name, so backgrounds after it can be neither
            // shown nor hidden by name.
            Log::Error("FishSceneBG: the background " + background->Name() + " is listed twice");
            return;
        }
    }
}

void FishSceneBG::SetSceneBG(const std::string& name) {
    const Handle<SceneObject>* background = BGDict.Find(name);
    if (!background)
        return;
    // The lookup comes first so that an unknown name hides nothing. A known background that has
    // since been destroyed still hides the others.
    DisableAllBG();
    if (*background)
        (*background)->SetActive(true);
}

void FishSceneBG::DisableAllBG() {
    for (const auto& [name, background] : BGDict) {
        if (background)
            background->SetActive(false);
    }
}

} // namespace Game
