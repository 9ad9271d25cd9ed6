#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

class AudioManager;

/// Plays one sound each time it is enabled.
class AudioAutoPlayer final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioAutoPlayer>& type);

    std::string audioPath;
    /// "UI" when empty.
    std::string mixerGroup;
    /// Stops the sound when disabled.
    bool autoStop = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// 0 when the play was refused.
    int playerID = 0;
    /// The manager that plays it; disabling at shutdown must not bring a new one into being.
    std::weak_ptr<AudioManager> m_manager;
};

} // namespace Game
