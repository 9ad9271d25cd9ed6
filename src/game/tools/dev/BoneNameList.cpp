#include "game/tools/dev/BoneNameList.h"

#include "base/io/Files.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/RegisterType.h"

namespace Game::Tools {
namespace {

const RegisterType<BoneNameList, Behaviour> registered("BoneNameList");

void AppendActive(const Transform& transform, std::string& text) {
    text.append(transform.Owner().Name()).push_back('\n');
    for (int index = 0; index < transform.ChildCount(); ++index) {
        const Transform& child = transform.Child(index);
        if (child.Owner().IsActiveInHierarchy())
            AppendActive(child, text);
    }
}

} // namespace

void BoneNameList::Describe(TypeBuilder<BoneNameList>& type) {
    type.Field<&BoneNameList::RootBone>("RootBone")
        .Field<&BoneNameList::mr>("mr")
        .Field<&BoneNameList::outputFolder>("outputFolder");
}

std::string BoneNameList::NamesBelow(const Transform& root) {
    std::string text;
    AppendActive(root, text);
    return text;
}

std::string BoneNameList::NamesOf(const SkinnedMeshRenderer& renderer) {
    std::string text;
    for (std::size_t index = 0; index < renderer.bones.size(); ++index) {
        const Handle<Transform>& bone = renderer.bones[index];
        if (!bone)
            throw StateError("the renderer's bone " + std::to_string(index) + " is missing");
        text.append(bone->Owner().Name()).push_back('\n');
    }
    return text;
}

void BoneNameList::OnUpdate() {
    if (Input::WentDown(KeyOf('s')) && RootBone)
        Write("bone.txt", NamesBelow(*RootBone));
    if (Input::WentDown(KeyOf('d')) && mr)
        Write("bone_mr.txt", NamesOf(*mr));
}

void BoneNameList::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path folder =
        outputFolder.empty() ? Application::DataFolder() : std::filesystem::path(outputFolder);
    WriteFile(folder / name, text);
}

} // namespace Game::Tools
