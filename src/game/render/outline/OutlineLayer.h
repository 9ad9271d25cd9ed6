#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

/// Flags, which scripts add up.
enum class OutlineRenderMode {
    None = 0,
    /// Fades towards its outer edge.
    Blurred = 1,
    /// Goes around the parts that are not hidden.
    DepthTesting = 2,
    /// Goes around the parts where the main texture's alpha reaches the cutoff.
    AlphaTesting = 4,
};

/// Objects that share one outline, which takes in their children too.
class OutlineLayer {
public:
    static constexpr int kMaxWidth = 32;

    /// An object is held once. Both ignore an empty handle.
    void Add(const Handle<SceneObject>& object);
    void Remove(const Handle<SceneObject>& object) { std::erase(m_objects, object); }
    void Clear() { m_objects.clear(); }

    /// Those that have not been destroyed.
    const std::vector<Handle<SceneObject>>& Objects();

    bool Has(OutlineRenderMode flag) const { return static_cast<int>(renderMode) & static_cast<int>(flag); }

    Color color{1, 0.85f, 0.2f};
    /// In pixels; drawn no wider than kMaxWidth.
    int width = 3;
    /// How strong a blurred outline is.
    float intensity = 1.5f;
    float alphaCutoff = 0.5f;
    OutlineRenderMode renderMode = OutlineRenderMode::None;

private:
    std::vector<Handle<SceneObject>> m_objects;
};

} // namespace Game
