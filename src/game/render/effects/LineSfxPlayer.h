#pragma once

#include "game/render/effects/SfxPlayer.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// An effect that does not move its instance, but stretches its lines from its position on the parent to the
/// target. While either is missing, the lines stay as they are.
class LineSfxPlayer final : public SfxPlayer {
public:
    using SfxPlayer::SfxPlayer;

    void ReleaseRes() override;

    std::vector<Handle<LineRenderer>> lineRendererArray;

private:
    void CollectParts(SceneObject& instance) override;
    void SwapParts(const StandIn& standIn) override;
    void SyncTransform() override;
};

} // namespace Game
