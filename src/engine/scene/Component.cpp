#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return m_owner->GetTransform();
}

const std::string& Component::Name() const {
    return m_owner->Name();
}

void Component::SetName(std::string name) {
    m_owner->SetName(std::move(name));
}

void Component::TearDown() {
    if (this == &GetTransform())
        throw StateError("the transform of " + Name() + " can be destroyed only with its object");
    if (std::exchange(m_dying, true))
        return;
    RefreshLifecycle();
    Finish();
    m_owner->Remove(*this);
}

} // namespace Engine
