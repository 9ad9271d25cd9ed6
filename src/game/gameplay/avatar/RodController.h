#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/animation/constraints/LookAtConstraint.h"
#include "engine/particles/strips/LineRenderer.h"
#include "game/core/Prelude.h"

#include <map>

namespace Game {

/// On a fishing rod: eases the rod's bend parameter "Blend", lays out the line's node chain from its start on
/// the rod towards the line's end and draws it, sagging while slack, shakes the rod, and weights the look-at
/// constraints that turn the rod's parts towards the line's end. Nothing but the S key's shake runs before
/// InitRod. Main thread only.
class RodController final : public Behaviour {
public:
    static constexpr int kMostLineNodes = 51;

    static void Describe(TypeBuilder<RodController>& type);

    /// Once per rod; later calls do nothing.
    void InitRod();
    bool IsInit() const { return m_isInit; }

    void SetReelState(float stateReelValue) { TargetReelStateValue = stateReelValue; }
    /// One step of the bend towards its target, which every frame takes once the rod is set up.
    void TickReelStateValue();
    float CurrentReelStateValue() const { return m_currentReelStateValue; }

    /// Also moves `transformLookAt` there, so the constraints aim at the line's end.
    void setLineEndPos(Vector3 pos);
    Vector3 getLineEndPos() const { return m_RodLineEndPos; }
    void setLineBlend(float weight) { m_lineBlendWeight = weight; }
    float getLineBlend() const { return m_lineBlendWeight; }
    void SetLineTensionValue(float value) { LineTension = Math::Clamp01(value); }
    /// Called every frame while the line should tighten or slacken.
    void SetLineTension(bool isTight);
    /// Both change the line's shared material, and so every line drawn with it.
    void SetLineColor(Color color);
    void SetLineAlpha(float alpha);
    Handle<LineRenderer> GetLineRenderer() const { return RodLineRenderer; }
    /// Kept for scripts; the line's visibility is its renderer's.
    void SetLineRendererEnable(bool /*enable*/) {}

    void AddRodLookAtWeight(float addWeight);
    void SetRodLookAtWeight(float weight);
    void SetLookAtEnable(bool enable);
    /// Leaves the constraints pulling with their weights until the next add or set; callers rely on that.
    void ClearLookAtWeight() { CurrentLookAtWeight = 0; }
    float GetLookAtWeight() const { return CurrentLookAtWeight; }

    void Shake() { temp_shake_intensity = shake_intensity; }

    /// The line's nodes, from its start to its end.
    const std::vector<Handle<Transform>>& RodLines() const { return m_rodLines; }

    Handle<Animator> RodAnimator;
    Handle<Transform> RodLineStart;
    Handle<Transform> RodLineEnd;
    /// In world space.
    Vector3 m_RodLineEndPos;
    /// How far the nodes are pulled onto the straight line; clamped to [0, 1] where used.
    float m_lineBlendWeight = 0;
    Handle<LineRenderer> RodLineRenderer;
    /// The drawn line lags behind its nodes, the more the slacker it is.
    bool UsePhysic = false;
    /// For scripts; the controller does not read it.
    int CurveMethod = 2;
    /// Per second.
    float PhysicSpeed = 2;
    /// From 0, slack, to 1, tight.
    float LineTension = 0;
    float LineTensionSpeed = 10;
    std::vector<Handle<Transform>> handBones;
    std::map<std::string, Handle<Transform>> handBoneDict;
    std::vector<float> LookAtConstraintWeight{0.1f, 0.22f, 0.45f, 0.75f, 1};
    std::vector<Handle<LookAtConstraint>> LookAtConstrains;
    float CurrentLookAtWeight = 0;
    Handle<Transform> transformLookAt;
    ConstraintSource lookatcs;
    Handle<Transform> transformShake;
    float shake_decay = 0.01f;
    float shake_intensity = 4;
    /// For scripts; the controller does not use it.
    Handle<Component> lineDynamicbone;
    float TargetReelStateValue = 0;
    float ReelStateSpeed = 5;

    /// Read-only to scripts: the hash of "Blend", and the shake's amplitude now, in degrees.
    int BendParamId = 0;
    float temp_shake_intensity = 0;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void CollectLineNodes();
    void FindLineMaterial();
    bool FillHandBones();
    void ApplyLookAtWeights();
    void ShakeStep();
    void LayOutLine();

    std::vector<Handle<Transform>> m_rodLines;
    float m_currentReelStateValue = 0;
    bool m_isInit = false;
};

} // namespace Game
