#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Switches between the fish scene's backgrounds, by their objects' names.
class FishSceneBG final : public Behaviour {
public:
    static void Describe(TypeBuilder<FishSceneBG>& type);

    /// The one created last. Kept after it is destroyed, when it reads as none.
    static inline Handle<FishSceneBG> Instance;

    /// Shows only the named background; an unknown name changes nothing.
    void SetSceneBG(const std::string& name);
    void DisableAllBG();

    std::vector<Handle<SceneObject>> BGList;
    OrderedMap<std::string, Handle<SceneObject>> BGDict;

private:
    void OnCreate() override;
};

} // namespace Game
