/*
 * Measures what the inverse-kinematics pass adds to the posing of a humanoid, in time and in
 * allocations. The animator plays a generated clip, first with its avatar taken away and then with
 * the avatar back and a helper that has goals for both hands, both feet and the gaze. What the
 * second run costs beyond the first counts as the pass. It may take up to twice the time of plain
 * posing, and may allocate nothing more.
 */
#include "base/io/Files.h"
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "game/gameplay/avatar/AvatarIKHelper.h"
#include "support/Report.h"
#include "support/TempFolder.h"
#include "support/engine/Humanoid.h"

using namespace Game;
using enum HumanBodyBones;

namespace {

/// A clip that turns every bone of the humanoid, so that posing has the whole skeleton to do.
void WriteWave(const std::filesystem::path& package, const Testing::Humanoid& human) {
    std::string tracks;
    for (std::size_t bone = 0; bone < kHumanBoneCount; ++bone) {
        const auto found = human.animator->GetBoneTransform(static_cast<HumanBodyBones>(bone));
        // The humanoid's own object is skipped as well as missing bones: the walk below stops on
        // reaching that object, so starting from it would climb past it.
        if (!found || found == &human.object->GetTransform())
            continue;
        std::string path = found->Name();
        // Parents are put in front, and the humanoid's object itself is left out: a Hand under an
        // Arm under a Spine gives "Spine/Arm/Hand".
        for (Handle<Transform> up = found->Parent(); up && up != &human.object->GetTransform();
             up = up->Parent())
            path = up->Name() + "/" + path;
        // The last key equals the first, so the looping clip has no jump where it starts over.
        tracks +=
            (tracks.empty() ? "" : ", ") + std::string(R"({"path": ")") + path +
            R"(", "channel": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [10, 20, 5]], [1, [0, 0, 0]]]})";
    }
    Base::WriteFile(package / "Wave.anim", R"({"loop": true, "length": 1, "tracks": [)" + tracks + "]}");
    Base::WriteFile(package / "Wave.controller", R"({"states": {"Wave": "./Wave.anim"}})");
}

Handle<Transform> Target(Vector3 position) {
    Transform& target = SceneObject::Create("Target")->GetTransform();
    target.SetPosition(position);
    return &target;
}

/// Every goal within reach, and a point to look at.
void FeedEveryGoal(AvatarIKHelper& helper, const Testing::Humanoid& human) {
    helper.animator = human.animator;
    helper.enable_lookAtTarget = true;
    helper.lookAtTarget = Target({1, 1.6f, 2});
    // Takes references, so that the four calls below write straight into the helper's fields. Full
    // weights of 1 leave no goal partly applied.
    const auto feed = [&](bool& enabled, Handle<Transform>& target, float& position, float& rotation,
                          Vector3 at) {
        enabled = true;
        target = Target(at);
        position = rotation = 1;
    };
    feed(helper.enable_L_footTarget, helper.L_footTarget, helper.L_footPositionWeight,
         helper.L_footRotationWeight, {-0.1f, 0.2f, 0.3f});
    feed(helper.enable_R_footTarget, helper.R_footTarget, helper.R_footPositionWeight,
         helper.R_footRotationWeight, {0.15f, 0.1f, -0.2f});
    feed(helper.enable_L_handTarget, helper.L_handTarget, helper.L_handPositionWeight,
         helper.L_handRotationWeight, {-0.3f, 1.1f, 0.4f});
    feed(helper.enable_R_handTarget, helper.R_handTarget, helper.R_handPositionWeight,
         helper.R_handRotationWeight, {0.25f, 1.2f, 0.45f});
}

} // namespace

int main() {
    const Testing::TempFolder package, data;
    Application::Start({package.Path(), data.Path()});
    const Testing::Humanoid human(package.Path());
    WriteWave(package.Path(), human);
    // Kept here because the first half of the measurement takes the avatar off the animator, and
    // the second half needs it back.
    const Handle<HumanoidAvatar> avatar = human.animator->GetAvatar();
    human.animator->SetController(Resources::Load<AnimatorController>("Wave"));
    const auto pose = [&] { human.animator->Update(1.0f / 60); };

    human.animator->SetAvatar(nullptr);
    const double posing = Bench::SecondsPerCall(pose);
    const std::size_t posingAllocations = Bench::AllocationsIn(pose);

    human.animator->SetAvatar(avatar);
    FeedEveryGoal(*human.object->AddComponent<AvatarIKHelper>(), human);
    // One pose outside the clock, so that anything set up on the first pass with goals is not
    // measured.
    pose();
    const double withKinematics = Bench::SecondsPerCall(pose);
    // If posing took 10 µs and posing with goals 25 µs, the pass would count as 15 µs, a ratio of
    // 1.5.
    Bench::AtMost(2, "The inverse-kinematics pass of a humanoid, against posing it", withKinematics - posing,
                  posing);
    // Both counts become double before the subtraction, since an unsigned difference would wrap to
    // a huge number if the second count were the smaller.
    Bench::Limit(0, "The inverse-kinematics pass of a humanoid",
                 static_cast<double>(Bench::AllocationsIn(pose)) - static_cast<double>(posingAllocations),
                 "allocations a frame");
    Application::Shutdown();
}
