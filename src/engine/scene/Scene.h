#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A loaded scene, which owns its objects. Scenes loads and unloads them; the handle turns false on
/// unloading.
class Scene final : public Object {
public:
    /// Objects of a dormant scene are never active, so none of their lifecycle calls run.
    enum class Mode { Awake, Dormant };

    Scene(std::string name, Mode mode);

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }

    std::vector<Handle<SceneObject>> RootObjects() const;
    SceneObject& CreateObject(std::string name);

    /// Makes an object, of any scene, this scene's last top-level one, keeping its local pose.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;
    friend class Scenes;

    /// Lets the objects of a dormant scene come to life, all at once.
    void Wake();
    void DestroyObjects();
    void TearDown() override;

    std::string m_name;
    std::unique_ptr<SceneObject> m_root;
};

} // namespace Engine
