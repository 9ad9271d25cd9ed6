#pragma once

#include "game/filesystem/assets/IAssetRequest.h"

#include <optional>

namespace Engine {
class AudioClip;
}

namespace Game {

class AudioManager;

/// How a clip is to be played once it has arrived.
struct AudioCtrlQuest {
    bool looping = false;
    float volume = 1;
    float speed = 1;
    /// Seconds into the clip.
    double time = 0;
    /// Seconds of cross-fade, for the two-source player.
    float transitionTime = 0;
    /// Seconds that the clip has been loading, which it skips to make up for them.
    float loadingTimer = 0;
};

/// A player's clip requests. Each is counted with the manager, which alone gives references back; only the
/// latest reaches the player.
class AudioLoader {
public:
    /// The clip is empty, and the failure logged, when it did not load.
    using Arrival = Delegate<void(const Handle<AudioClip>&, const AudioCtrlQuest&)>;

    AudioLoader(AudioManager& manager, Arrival arrival) : m_manager(manager), m_arrival(std::move(arrival)) {}
    AudioLoader(const AudioLoader&) = delete;

    /// Returns the clip if it is there by the end of the call.
    Handle<AudioClip> Load(const std::string& path, const AudioCtrlQuest& quest, bool isAsync);
    void Cancel();
    bool IsPending() const { return m_ctrlQuest.has_value(); }

    /// Counts the loading time, and fails a request that was released before it could finish.
    void Tick(float deltaTime);

private:
    void OnClipRequestCallback(unsigned serial, const std::string& path, const Handle<AudioClip>& clip);
    void Deliver(const std::string& path, const Handle<AudioClip>& clip);

    AudioManager& m_manager;
    Arrival m_arrival;
    std::optional<AudioCtrlQuest> m_ctrlQuest;
    std::shared_ptr<IAssetRequest> m_request;
    /// Of the latest request. Completions hold it weakly, since they may outlive the player.
    std::shared_ptr<unsigned> m_serial = std::make_shared<unsigned>();
};

} // namespace Game
