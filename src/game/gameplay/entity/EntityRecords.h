#pragma once

#include "engine/scene/SceneObject.h"
#include "game/gameplay/animation/AnimationPlayer.h"

namespace Game {

/// A request for an entity's animation player, held until the player exists.
struct AnimToBePlayedByPlayer {
    bool isValid = false;
    std::string animPath;
    std::string animPathExt;
    float transitionTime = 0;
    bool replaySelf = false;
    float startTime = 0;
};

/// A request for an entity's animator, held until the animator exists.
struct AnimToBePlayedByAnimator {
    bool isValid = false;
    /// Of the state's name, by Animator::StringToHash.
    int stateHashName = 0;
    float normalizedTransitionDuration = 0;
    int layer = -1;
    float normalizedTimeOffset = 0;
    float normalizedTransitionTime = 0;
};

/// An object hung on an entity.
struct OrnamentInfo {
    int id = 0;
    std::string path;
    Handle<SceneObject> obj;
    /// Its own, when it was shown with one.
    std::shared_ptr<AnimationPlayer> animPlayer;
};

/// A timed effect instance hung on an entity.
struct SFXInfo {
    int id = 0;
    std::string path;
    /// Seconds; negative plays until stopped.
    float duration = 0;
    float playedTime = 0;
    Handle<SceneObject> obj;
};

} // namespace Game
