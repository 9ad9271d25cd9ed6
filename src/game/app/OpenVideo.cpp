/*
 * Runs the opening video in one routine and leaves for the next scene a single time. The routine
 * starts the player and then waits for the end or a deadline. The completion event, the skip
 * button, a failed start and the time-out all meet in GoOn, where m_done lets just the first of
 * them load the scene.
 */
#include "game/app/OpenVideo.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/assets/SceneLoader.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"
#include "game/media/video/VireoVideoDecoderBase.h"

namespace Game {
namespace {

const RegisterType<OpenVideo, Behaviour> registered("OpenVideo");

} // namespace

void OpenVideo::Describe(TypeBuilder<OpenVideo>& type) {
    type.Field<&OpenVideo::player>("player")
        .Field<&OpenVideo::skipButton>("skipButton")
        .Field<&OpenVideo::nextScene>("nextScene")
        .Field<&OpenVideo::timeOut>("timeOut");
}

void OpenVideo::OnStart() {
    const Handle<OpenVideo> self(this);
    if (skipButton)
        skipButton->onClick += {self, &OpenVideo::OnSkipButtonClick};
    StartRoutine(PlayOnce());
}

// The video plays once: its end is the player's completion, which comes only without looping.
Routine OpenVideo::PlayOnce() {
    // Stays -1, and so counts as a failed start, when there is no player or it has neither a file
    // nor an address.
    int result = -1;
    if (player) {
        player->SetLooping(false);
        player->OnPlayCompleted += [self = Handle<OpenVideo>(this), video = player] {
            if (self && video)
                self->ReachedEnd(*video);
        };
        if (player->bytesFile) {
            result = player->PlayVideo(player->bytesFile, player->AlphaType(), true);
        } else if (!player->StreamUrl().empty()) {
            const auto start = player->PlayStreamVideo(player->StreamUrl(), player->AlphaType(), true);
            const Wait started = Until([start] { return start->result.has_value(); });
            co_await started;
            result = *start->result;
        }
    }
    if (result != 0) {
        Log::Warning(Format("the opening video did not start ({0}); going on", result));
        GoOn();
        co_return;
    }
    // Counted from here, after a stream has reported its start, so the time spent opening it does
    // not use up timeOut: started at second 12 with 30 allowed, the wait ends at 42.
    const double deadline = Time::Real() + timeOut;
    const Wait ended = Until([this, deadline] { return m_done || Time::Real() >= deadline; });
    co_await ended;
    if (!m_done) {
        Log::Warning("the opening video did not end in time; going on");
        GoOn();
    }
}

void OpenVideo::OnSkipButtonClick() {
    GoOn();
}

void OpenVideo::ReachedEnd(VireoVideoDecoderBase& video) {
    Log::Info("the opening video has ended: " + video.Owner().Name());
    GoOn();
}

void OpenVideo::GoOn() {
    // Reads the old flag and sets it in one step, so a skip followed by the video's completion
    // loads the scene once.
    if (std::exchange(m_done, true))
        return;
    if (player)
        player->Pause();
    SceneLoader::Load(nextScene, LoadSceneMode::Single);
}

} // namespace Game
