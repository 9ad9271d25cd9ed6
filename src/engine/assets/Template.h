#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

/// A dormant tree of objects to make copies of: `Instantiate(asset->Root())`. Files end in ".prefab".
class Template final : public Asset {
public:
    /// Starts as one empty object, for an importer to fill.
    explicit Template(std::string name);

    SceneObject& Root() const { return *m_root; }

private:
    void OnDestroy() override { DestroyImmediate(m_root); }

    Handle<SceneObject> m_root;
};

} // namespace Engine
