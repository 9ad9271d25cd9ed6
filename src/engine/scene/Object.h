#pragma once

#include "engine/Prelude.h"

#include <memory>
#include <string>

namespace Engine {

template <class T>
class Handle;

/// Whatever the engine owns and can destroy: scenes, their objects, components and assets. Main thread only.
///
/// A destroyed object's memory lasts until the end of the frame. A reference or raw pointer is therefore good
/// for the rest of a call, whatever the callbacks in it do; anything kept longer is a Handle.
class Object {
public:
    /// What an object's handles share. It points nowhere once the object is destroyed.
    struct Anchor {
        Object* object;
    };

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique in the process, and never 0.
    int InstanceId() const { return m_instanceId; }
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

    /// True until the destruction is complete, so still during OnDestroy.
    bool IsAlive() const { return m_anchor->object == this; }
    long HandleCount() const { return m_anchor.use_count() - 1; }

protected:
    Object();

    /// Ends an object's life: its handles turn false now, and its memory is freed at the end of the frame.
    static void Bury(std::unique_ptr<Object> object);
    /// Turns the handles false for an object whose memory goes with that of its owner.
    void Expire() { m_anchor->object = nullptr; }
    /// Points the handles of another object at this one, which takes its place.
    void Succeed(Object& predecessor);

private:
    template <class T>
    friend class Handle;
    friend void DestroyImmediate(const Handle<Object>& object);

    /// Runs the kind's own steps of destruction, ending in Bury. May be entered again from its callbacks.
    virtual void TearDown() = 0;

    std::shared_ptr<Anchor> m_anchor;
    int m_instanceId;
};

} // namespace Engine
