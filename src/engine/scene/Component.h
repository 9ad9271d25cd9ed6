#pragma once

#include "engine/scene/Handle.h"

namespace Engine {

class SceneObject;
class Transform;

/// Declares a class's fields and messages; see types/RegisterType.h.
template <class T>
class TypeBuilder;

/// A part of a scene object, made by SceneObject::AddComponent. Its constructor takes no arguments and runs
/// before it has an owner.
class Component : public Object {
public:
    SceneObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const;

    /// The owner's.
    const std::string& Name() const final;
    void SetName(std::string name) final;

protected:
    /// The owner, or one of its ancestors, has a new parent. Like the next, also called while inactive.
    virtual void OnParentChanged() {}
    /// The owner gained or lost a child, or their order changed.
    virtual void OnChildrenChanged() {}

    bool IsDying() const { return m_dying; }

private:
    friend class Scene;
    friend class SceneObject;

    void TearDown() override;

    /// Brings a behaviour's lifecycle up to date with its own and its owner's flags.
    virtual void RefreshLifecycle() {}
    /// The last call before the component expires.
    virtual void Finish() {}

    // First, so that it fills what the object's fields leave of their last word.
    bool m_dying = false;
    SceneObject* m_owner = nullptr;
};

} // namespace Engine
