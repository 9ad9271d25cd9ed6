#pragma once

#include "engine/graphics/volumes/Volume.h"
#include "engine/math/Curve.h"
#include "game/core/Prelude.h"
#include "game/render/effects/look/ProfileBloom.h"

namespace Game {

/// Plays a curve over seconds on the bloom intensity of a volume's profile, and puts back the intensity that
/// it found when it was enabled once the play ends.
class BloomAnimator final : public Behaviour {
public:
    enum class STATE { IDLE, PLAYING };

    static void Describe(TypeBuilder<BloomAnimator>& type);

    /// Starts a play; one that is playing goes on undisturbed.
    void PlayCurve();
    void ResetAnim();

    Handle<Engine::Volume> Volume;
    /// The profile's, looked up when enabled while unknown; a bloom that has gone since is left alone until
    /// the next enabling looks it up again.
    ProfileBloom bloom;
    float initBloomIntensity = 1;
    STATE currentState = STATE::IDLE;
    /// Seconds.
    float AnimationLength = 1;
    Curve animationCurve;
    float currentTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetIntensity(float intensity);
};

std::vector<EnumName> EnumNames(BloomAnimator::STATE);

} // namespace Game
