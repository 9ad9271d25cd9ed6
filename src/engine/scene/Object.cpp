#include "engine/scene/Object.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct Doomed {
    Handle<Object> object;
    double time;
};

struct State {
    int lastInstanceId = 0;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> buried;
};

} // namespace

Object::Object()
    : m_anchor(std::make_shared<Anchor>(Anchor{this})),
      m_instanceId(++NeverDestroyed<State>().lastInstanceId) {}

Object::~Object() {
    Expire();
}

void Object::Bury(std::unique_ptr<Object> object) {
    object->Expire();
    NeverDestroyed<State>().buried.push_back(std::move(object));
}

void Object::Succeed(Object& predecessor) {
    std::swap(m_anchor, predecessor.m_anchor);
    m_anchor->object = this;
    m_instanceId = predecessor.m_instanceId;
}

void ThrowEmptyHandle(bool destroyed) {
    throw NullError(destroyed ? "the object has been destroyed" : "the object is missing");
}

void Destroy(const Handle<Object>& object, float delay) {
    if (object)
        NeverDestroyed<State>().doomed.push_back({object, delay > 0 ? Time::Now() + delay : 0});
}

void DestroyImmediate(const Handle<Object>& object) {
    if (object)
        object->TearDown();
}

void Destruction::DestroyDue() {
    std::vector<Doomed>& doomed = NeverDestroyed<State>().doomed;
    // By index, because a destruction may doom further objects.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].time <= Time::Now())
            Guarded([&] { DestroyImmediate(std::exchange(doomed[i].object, nullptr)); });
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Destruction::FreeBuried() {
    auto& buried = NeverDestroyed<State>().buried;
    while (!buried.empty())
        std::exchange(buried, {});
}

} // namespace Engine
