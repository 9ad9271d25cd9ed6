/*
 * Loads clips and hands the result to m_arrival, either within Load or later from the request's
 * completion. A stored quest marks a load as pending, and the serial number picks out the latest
 * one, so completions of earlier or cancelled loads affect only the reference count.
 */
#include "game/media/audio/AudioLoader.h"

#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/media/audio/AudioManager.h"

namespace Game {

Handle<AudioClip> AudioLoader::Load(const std::string& path, const AudioCtrlQuest& quest, bool isAsync) {
    const unsigned serial = ++*m_serial;
    m_ctrlQuest = quest;
    m_manager.AddResRef(path);

    const auto assets = AssetManager::Instance();
    const auto request = m_request =
        isAsync ? assets->LoadAssetAsync<AudioClip>(path, {}) : assets->LoadAsset<AudioClip>(path);
    if (request && !request->isDone()) {
        request->onFinished += [this, serial, alive = std::weak_ptr(m_serial)](IAssetRequest& finished) {
            // Tested first, because a destroyed loader takes its serial with it and `this` is then
            // no longer valid.
            if (!alive.expired())
                OnClipRequestCallback(serial, finished.path(), finished.asset<AudioClip>());
        };
        return nullptr;
    }
    // No request at all is treated as a failed load, so the reference taken above is given back.
    const Handle<AudioClip> clip = request ? request->asset<AudioClip>() : nullptr;
    OnClipRequestCallback(serial, path, clip);
    return clip;
}

void AudioLoader::Cancel() {
    m_ctrlQuest.reset();
    m_request.reset();
}

void AudioLoader::Tick(float deltaTime) {
    if (!IsPending())
        return;
    m_ctrlQuest->loadingTimer += deltaTime;
    // The local copy keeps the request alive while Deliver, which resets m_request, still uses its
    // path.
    if (const auto request = m_request; request->hasError())
        Deliver(request->path(), nullptr);
}

void AudioLoader::OnClipRequestCallback(unsigned serial, const std::string& path,
                                        const Handle<AudioClip>& clip) {
    // Also for a request that nobody waits for any more, or the manager would release a reference too many.
    if (!clip)
        m_manager.ReduceResRef(path);
    if (serial == *m_serial && IsPending())
        Deliver(path, clip);
}

void AudioLoader::Deliver(const std::string& path, const Handle<AudioClip>& clip) {
    const AudioCtrlQuest quest = *m_ctrlQuest;
    if (!clip)
        Log::Error("Load Audio Failed : " + path);
    // Must come before the arrival call: the handler may start another Load, whose quest and
    // request a later Cancel would wipe out.
    Cancel();
    m_arrival(clip, quest);
}

} // namespace Game
