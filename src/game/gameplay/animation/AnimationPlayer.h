#pragma once

#include "engine/animation/graph/AnimationGraph.h"
#include "engine/animation/graph/ClipNode.h"
#include "engine/animation/graph/MixerNode.h"
#include "game/filesystem/assets/AssetLease.h"

#include <optional>

namespace Game {

/// Plays clips by their asset paths on an animator, without a controller, and moves only in Tick. An
/// extension clip adds its movement to the main one's. Clips stay loaded until Dispose.
///
/// A request for what is current does nothing unless `replaySelf` is set. A clip that had to be waited for
/// starts as far in as if it had begun when it was asked for; one that cannot be had is logged, and the old
/// one plays on. The fade counts from the clip's start, so a start time shortens it.
class AnimationPlayer {
public:
    /// Throws NullError without an animator.
    AnimationPlayer(const Handle<Animator>& animator, std::string playableGraphName);
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    void PushAnimQuest(std::string animPath, float transitionTime = 0, bool replaySelf = false,
                       double startTime = 0);
    void PushAnimQuestAsync(std::string animPath, float transitionTime = 0, bool replaySelf = false,
                            double startTime = 0);
    void PushAnimQuestWithExt(std::string animPath, std::string extAnimPath, float transitionTime = 0,
                              bool replaySelf = false, double startTime = 0);
    void PushAnimQuestAsyncWithExt(std::string animPath, std::string extAnimPath, float transitionTime = 0,
                                   bool replaySelf = false, double startTime = 0);

    /// Makes another player take up this one's speed and time, with these clips or else with this one's.
    void SyncAnimPlayer(AnimationPlayer& other, const std::string& animPath = "",
                        const std::string& animPathExt = "") const;

    void Tick(float deltaTime);

    void SetPlayerSpeed(float speed) { m_playerSpeed = speed; }
    /// Sets the start time of a clip that is loading. For one that plays it lasts only until the next tick.
    void SetAnimTime(double time);

    /// The latest request's, also while it loads and after it has failed.
    const std::string& GetCurrAnimPath() const { return m_currAnimPath; }
    bool IsCurrAnim(const std::string& animPath) const { return m_currAnimPath == animPath; }
    bool IsAnimFinished() const { return m_currAnimFinished; }

    /// Reports a running animation as finished and gives back the clips. Later requests are ignored.
    void Dispose();

    /// Hears, once for each, the path of an animation that has run to its end or is being replaced. A new
    /// player's first request reports the empty path.
    Event<void(std::string)> OnAnimFinished;

private:
    struct AnimCtrlQuest {
        float transitionTime = 0;
        double startTime = 0;
        bool withExt = false;
        float loadingTimer = 0;
    };

    /// A main clip, and the node that has its extension on top, which without one is the clip's own.
    struct Side {
        std::shared_ptr<ClipNode> clip;
        std::shared_ptr<AnimationNode> root;
    };

    struct Fade {
        Side old;
        /// The old side's time less the new side's.
        double timeOffset = 0;
        double length = 0;
        double timer = 0;
        std::shared_ptr<MixerNode> mixer;
    };

    void Push(std::string path, std::string extPath, AnimCtrlQuest quest, bool replaySelf, bool async);
    void ReportFinished();
    void TryLand();
    Handle<AnimationClip> LandedClip(const std::string& path, const char* failure);
    void Start(const Handle<AnimationClip>& clip, const Handle<AnimationClip>& extClip, float fadeLength,
               double time);
    void TickFade(float step);

    /// Absent after Dispose.
    std::optional<AnimationGraph> m_playableGraph;
    Side m_side;
    std::optional<Fade> m_fade;

    std::string m_currAnimPath;
    /// Of the latest request that had one.
    std::string m_currExtAnimPath;
    std::optional<AnimCtrlQuest> m_quest;
    /// Tells a request that another was made inside its loading.
    unsigned m_questCount = 0;
    std::map<std::string, AssetLease> m_clips;

    float m_playerSpeed = 1;
    double m_playingTime = 0;
    double m_playingTimer = 0;
    bool m_currAnimLooping = false;
    bool m_currAnimFinished = false;
};

} // namespace Game
