/*
 * Drives a fishing rod: its bend, its look-at constraints, its shake and the line drawn from its
 * tip. InitRod must succeed first, as the per-frame work waits for m_isInit. OnUpdate then eases
 * the reel value into the animator, and OnLateUpdate applies the shake and lays the line from
 * RodLineStart to the position last given to setLineEndPos. The line renderer also holds state,
 * since its points from the previous frame are what the lagging line starts from.
 */
#include "game/gameplay/avatar/RodController.h"

#include "base/text/Format.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/log/CLogger.h"

namespace Game {
namespace {

constexpr float kLineWidth = 0.004f;
constexpr const char* kLineChild = "yuxian";
constexpr const char* kLineMaterial = "InhouseAsset/LineMaterial";
constexpr const char* kTintColor = "_TintColor_MainTex";
constexpr float kShakeTilt = 0.1f;

const RegisterType<RodController, Behaviour> registered("RodController");

} // namespace

void RodController::Describe(TypeBuilder<RodController>& type) {
    type.Field<&RodController::RodAnimator>("RodAnimator")
        .Field<&RodController::RodLineStart>("RodLineStart")
        .Field<&RodController::RodLineEnd>("RodLineEnd")
        .Field<&RodController::RodLineRenderer>("RodLineRenderer")
        .Field<&RodController::UsePhysic>("UsePhysic")
        .Field<&RodController::CurveMethod>("CurveMethod")
        .Field<&RodController::PhysicSpeed>("PhysicSpeed")
        .Field<&RodController::LineTensionSpeed>("LineTensionSpeed")
        .Field<&RodController::handBones>("handBones")
        .Field<&RodController::LookAtConstraintWeight>("LookAtConstraintWeight")
        .Field<&RodController::LookAtConstrains>("LookAtConstrains")
        .Field<&RodController::transformLookAt>("transformLookAt")
        .Field<&RodController::transformShake>("transformShake")
        .Field<&RodController::shake_decay>("shake_decay")
        .Field<&RodController::shake_intensity>("shake_intensity")
        .Field<&RodController::ReelStateSpeed>("ReelStateSpeed");
}

void RodController::InitRod() {
    // A second set-up would add the look-at source again and double its pull.
    if (m_isInit)
        return;
    BendParamId = Animator::StringToHash("Blend");
    if (!RodAnimator)
        RodAnimator = Owner().GetComponent<Animator>();
    // Logged but not fatal: the line and the constraints work without an animator, and
    // TickReelStateValue checks for it.
    if (!RodAnimator)
        CLogger::LogError("Rod Animator is Null");

    CollectLineNodes();
    // An end position given before this call is lost, so setLineEndPos has to come after it.
    m_RodLineEndPos = {};
    if (!RodLineRenderer) {
        RodLineRenderer = Owner().AddComponent<LineRenderer>();
        RodLineRenderer->startWidth = RodLineRenderer->endWidth = kLineWidth;
    }
    // Also for a renderer from the scene, whose own count would not fit the nodes.
    RodLineRenderer->SetPositionCount(static_cast<int>(m_rodLines.size()));
    FindLineMaterial();
    // Leaves before any look-at source is added and before m_isInit is set, so InitRod can be
    // called again without doubling a source.
    if (!FillHandBones())
        return;

    if (!transformLookAt) {
        const Handle<SceneObject> lookAt = SceneObject::Create("RodLookat");
        // The target made here stands outside the rod's own hierarchy, so OnDestroy has to remove
        // it.
        KeepAcrossScenes(*lookAt);
        transformLookAt = &lookAt->GetTransform();
    }
    lookatcs = {transformLookAt, 1};
    for (const Handle<LookAtConstraint>& constraint : LookAtConstrains) {
        if (constraint)
            constraint->AddSource(lookatcs);
    }
    // With 3 constraints and 2 weights, ApplyLookAtWeights sets the first two and never touches
    // the third.
    if (LookAtConstrains.size() > LookAtConstraintWeight.size())
        CLogger::LogError(Format(
            "The rod {0} has more look-at constraints than weights; the last stay as they are", Name()));
    m_isInit = true;
}

// Follows first children from RodLineStart until it reaches RodLineEnd, which is included. For a
// chain A, B, C with C as the end this gives three nodes. If the chain runs out before the end is
// met, its last node is left out, giving A and B. At kMostLineNodes the walk stops and keeps what
// it has.
void RodController::CollectLineNodes() {
    m_rodLines.clear();
    for (Handle<Transform> node = RodLineStart; node;) {
        if (static_cast<int>(m_rodLines.size()) >= kMostLineNodes) {
            CLogger::LogError("Max Line Reach");
            break;
        }
        if (node == RodLineEnd) {
            m_rodLines.push_back(node);
            break;
        }
        if (node->ChildCount() == 0)
            break;
        m_rodLines.push_back(node);
        node = &node->Child(0);
    }
}

void RodController::FindLineMaterial() {
    Handle<Material> material;
    // The parent test accepts only a direct child of the rod. That child is hidden and serves just
    // as a source for the material.
    if (const Handle<Transform> line = GetTransform().Find(kLineChild);
        line && line->Parent() == &GetTransform()) {
        line->Owner().SetActive(false);
        if (const auto skin = line->Owner().GetComponent<SkinnedMeshRenderer>())
            material = skin->SharedMaterial();
    }
    if (!material)
        material = Resources::Load<Material>(kLineMaterial);
    RodLineRenderer->SetSharedMaterial(material);
}

bool RodController::FillHandBones() {
    handBoneDict.clear();
    for (const Handle<Transform>& bone : handBones) {
        if (bone && !handBoneDict.try_emplace(bone->Name(), bone).second) {
            CLogger::LogError(Format("The rod {0} has two hand bones named {1}", Name(), bone->Name()));
            // Cleared so that HandInfo never binds to a half-filled dictionary.
            handBoneDict.clear();
            return false;
        }
    }
    return true;
}

// Covers a share of the remaining distance each frame. With speed 5 and a delta of 0.02 the share
// is 0.1, so going from 0 to 1 gives 0.1, then 0.19. The clamp keeps a long frame from
// overshooting the target.
void RodController::TickReelStateValue() {
    m_currentReelStateValue +=
        (TargetReelStateValue - m_currentReelStateValue) * Math::Clamp01(Time::Delta() * ReelStateSpeed);
    if (RodAnimator)
        RodAnimator->SetFloat(BendParamId, m_currentReelStateValue);
}

void RodController::setLineEndPos(Vector3 pos) {
    m_RodLineEndPos = pos;
    if (transformLookAt)
        transformLookAt->SetPosition(pos);
}

// Moves by one frame's step per call, so it is meant to be called every frame. At speed 2 and a
// delta of 0.02 a step is 0.04, and 25 tight calls go from slack to full.
void RodController::SetLineTension(bool isTight) {
    const float step = Time::Delta() * LineTensionSpeed;
    LineTension = Math::Clamp01(LineTension + (isTight ? step : -step));
}

// The colour goes to the shared material, so whatever else draws with that material changes as
// well.
void RodController::SetLineColor(Color color) {
    if (RodLineRenderer && RodLineRenderer->SharedMaterial())
        RodLineRenderer->SharedMaterial()->SetColor(kTintColor, color);
}

void RodController::SetLineAlpha(float alpha) {
    if (!RodLineRenderer || !RodLineRenderer->SharedMaterial())
        return;
    const Handle<Material> material = RodLineRenderer->SharedMaterial();
    Color color = material->MainColor();
    color.a = Math::Clamp01(alpha);
    material->SetColor(kTintColor, color);
}

void RodController::AddRodLookAtWeight(float addWeight) {
    CurrentLookAtWeight = Math::Clamp01(CurrentLookAtWeight + addWeight);
    ApplyLookAtWeights();
}

void RodController::SetRodLookAtWeight(float weight) {
    CurrentLookAtWeight = Math::Clamp01(weight);
    ApplyLookAtWeights();
}

void RodController::SetLookAtEnable(bool enable) {
    for (const Handle<LookAtConstraint>& constraint : LookAtConstrains) {
        if (constraint)
            constraint->constraintActive = enable;
    }
}

// The common weight scales each constraint's own: 0.5 with a configured 0.8 gives 0.4.
void RodController::ApplyLookAtWeights() {
    const std::size_t count = std::min(LookAtConstrains.size(), LookAtConstraintWeight.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (const Handle<LookAtConstraint>& constraint = LookAtConstrains[index])
            constraint->weight = CurrentLookAtWeight * LookAtConstraintWeight[index];
    }
}

void RodController::OnUpdate() {
    // Testers shake the rod from the keyboard.
    if (Input::WentDown(KeyOf('s')))
        Shake();
    if (m_isInit)
        TickReelStateValue();
}

void RodController::OnLateUpdate() {
    if (!m_isInit)
        return;
    ShakeStep();
    LayOutLine();
}

// The amplitude falls by shake_decay per frame, not per second. Starting at 0.5 with a decay of
// 0.125, the rod shakes for four frames. The first two angles get a tenth of the range of the
// third.
void RodController::ShakeStep() {
    const float amplitude = temp_shake_intensity;
    if (amplitude <= 0)
        return;
    if (transformShake) {
        Random& random = Random::Shared();
        const float r1 = random.Range(-amplitude, amplitude), r2 = random.Range(-amplitude, amplitude),
                    r3 = random.Range(-amplitude, amplitude);
        transformShake->SetLocalEulerAngles({kShakeTilt * r1, kShakeTilt * r2, r3});
    }
    temp_shake_intensity -= shake_decay;
}

void RodController::LayOutLine() {
    const std::size_t n = m_rodLines.size();
    // Fewer than two nodes make no segment, and n - 1 below would divide by zero.
    if (n < 2 || !RodLineRenderer || !RodLineStart)
        return;
    const Vector3 start = RodLineStart->Position(), end = m_RodLineEndPos;
    const float blend = Math::Clamp01(m_lineBlendWeight);
    for (std::size_t i = 0; i < n; ++i) {
        Transform* node = m_rodLines[i].Get();
        if (!node)
            continue;
        const Vector3 onSegment = start + (end - start) * (static_cast<float>(i) / static_cast<float>(n - 1));
        // A blend of 0 leaves the node where it already is, and 1 puts it on the straight segment.
        const Vector3 blended = Math::LerpUnclamped(node->Position(), onSegment, blend);
        node->SetPosition(blended);
        Vector3 drawn = blended;
        if (UsePhysic) {
            // The sag is measured by i / n, not i / (n - 1); the line's look was tuned with that.
            const bool isEnd = i == 0 || i == n - 1;
            // Zero at both ends and largest in the middle: with five nodes the values are 0, 0.4,
            // 0.8, 0.8, 0.
            const float sag =
                isEnd ? 0 : 1 - 2 * std::abs(static_cast<float>(i) / static_cast<float>(n) - 0.5f);
            // The share of the way from last frame's drawn point to the node. With no tension and
            // a time term of 0.1, a sag of 0.8 gives 0.3, so the middle trails behind. The ends
            // reach 1 and stay fixed to their nodes, and full tension does the same for the whole
            // line.
            const float follow = Math::Clamp01(LineTension + (1 - sag) + Time::Delta() * PhysicSpeed);
            const Vector3 previous = RodLineRenderer->GetPosition(static_cast<int>(i));
            drawn = Math::LerpUnclamped(previous, blended, follow);
        }
        // Only the drawn point lags; the node itself already stands at the blended position.
        RodLineRenderer->SetPosition(static_cast<int>(i), drawn);
    }
}

void RodController::OnDestroy() {
    if (transformLookAt)
        Destroy(transformLookAt->Owner());
}

} // namespace Game
