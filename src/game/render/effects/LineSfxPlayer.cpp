#include "game/render/effects/LineSfxPlayer.h"

#include "engine/particles/strips/LineRenderer.h"
#include "game/render/effects/StandIn.h"

namespace Game {

void LineSfxPlayer::ReleaseRes() {
    lineRendererArray.clear();
    SfxPlayer::ReleaseRes();
}

void LineSfxPlayer::CollectParts(SceneObject& instance) {
    lineRendererArray = instance.GetComponentsInChildren<LineRenderer>();
    SfxPlayer::CollectParts(instance);
}

void LineSfxPlayer::SwapParts(const StandIn& standIn) {
    standIn.Swap(lineRendererArray);
    SfxPlayer::SwapParts(standIn);
}

void LineSfxPlayer::SyncTransform() {
    if (!parent || !target)
        return;
    for (const auto& line : lineRendererArray) {
        if (line)
            line->positions = {parent->TransformPoint(localPosition()), target->Position()};
    }
}

} // namespace Game
