#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class VireoVideoDecoderBase;

/// Plays the opening video once, with a button that skips it, and then loads `nextScene`: at the video's end,
/// at the skip, when the video cannot start, or when it has not ended `timeOut` seconds of real time after it
/// started. Main thread.
class OpenVideo : public Behaviour {
public:
    static void Describe(TypeBuilder<OpenVideo>& type);

    void OnSkipButtonClick();
    void ReachedEnd(VireoVideoDecoderBase& player);

    /// Its `bytesFile` or its `StreamUrl` is the video.
    Handle<VireoVideoDecoderBase> player;
    Handle<UI::Button> skipButton;
    std::string nextScene = "Scenes/Entry";
    float timeOut = 30;

private:
    void OnStart() override;

    Routine PlayOnce();
    void GoOn();

    bool m_done = false;
};

} // namespace Game
