#pragma once

#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <filesystem>

namespace Game::Tools {

/// Dumps bone names for a developer: key S writes `RootBone` and every active transform below it, depth
/// first, to "bone.txt"; key D writes the renderer's bones in its order to "bone_mr.txt". Each file holds one
/// name a line and is replaced whole. Main thread only.
class BoneNameList final : public Behaviour {
public:
    static void Describe(TypeBuilder<BoneNameList>& type);

    /// One name a line, each ended by a line feed. Throws StateError for a bone that is gone.
    static std::string NamesBelow(const Transform& root);
    static std::string NamesOf(const SkinnedMeshRenderer& renderer);

    Handle<Transform> RootBone;
    Handle<SkinnedMeshRenderer> mr;
    /// Where both files go; the data folder when empty.
    std::string outputFolder;

private:
    void OnUpdate() override;
    void Write(const std::string& name, const std::string& text) const;
};

} // namespace Game::Tools
