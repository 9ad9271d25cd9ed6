#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <map>

namespace Game {

/// Makes its object findable by its tag, until another node with the tag is created or enabled.
class StaticTagNode final : public Behaviour {
public:
    static void Describe(TypeBuilder<StaticTagNode>& type);

    /// For the life of the process; entries are never removed.
    static inline std::map<std::string, Handle<SceneObject>> TagDict;

    /// None for an unknown tag, or one whose object was destroyed.
    static Handle<SceneObject> GetGameObjectByTag(const std::string& tag);

    std::string Tag;

private:
    void OnCreate() override { Register(); }
    void OnEnable() override { Register(); }

    void Register();
};

} // namespace Game
