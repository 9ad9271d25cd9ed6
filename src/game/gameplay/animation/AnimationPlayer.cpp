/*
 * Turns requests for clip paths into a small node graph and advances it by hand. Push takes the
 * clips' leases and stores the request as m_quest; TryLand, called at once and again when a load
 * ends, waits for the needed clips and calls Start, which builds the new side and, if asked, a
 * fade from the old one. Tick moves the clock m_playingTimer, sets the nodes by it and evaluates
 * the graph.
 */
#include "game/gameplay/animation/AnimationPlayer.h"

#include "base/Log.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/graph/LayerMixerNode.h"
#include "game/core/log/CLogger.h"

namespace Game {

AnimationPlayer::AnimationPlayer(const Handle<Animator>& animator, std::string playableGraphName) {
    if (!animator)
        throw NullError("AnimationPlayer animator can't be null.");
    m_playableGraph.emplace(std::move(playableGraphName), animator);
}

void AnimationPlayer::PushAnimQuest(std::string animPath, float transitionTime, bool replaySelf,
                                    double startTime) {
    Push(std::move(animPath), "", {transitionTime, startTime}, replaySelf, false);
}

void AnimationPlayer::PushAnimQuestAsync(std::string animPath, float transitionTime, bool replaySelf,
                                         double startTime) {
    Push(std::move(animPath), "", {transitionTime, startTime}, replaySelf, true);
}

void AnimationPlayer::PushAnimQuestWithExt(std::string animPath, std::string extAnimPath,
                                           float transitionTime, bool replaySelf, double startTime) {
    Push(std::move(animPath), std::move(extAnimPath), {transitionTime, startTime, true}, replaySelf, false);
}

void AnimationPlayer::PushAnimQuestAsyncWithExt(std::string animPath, std::string extAnimPath,
                                                float transitionTime, bool replaySelf, double startTime) {
    Push(std::move(animPath), std::move(extAnimPath), {transitionTime, startTime, true}, replaySelf, true);
}

void AnimationPlayer::SyncAnimPlayer(AnimationPlayer& other, const std::string& animPath,
                                     const std::string& animPathExt) const {
    const std::string& path = animPath.empty() ? m_currAnimPath : animPath;
    // The extension follows the choice of the main path: an animPath given without animPathExt
    // plays with no extension, not with this player's own.
    const std::string& extPath = animPath.empty() ? m_currExtAnimPath : animPathExt;
    other.SetPlayerSpeed(m_playerSpeed);
    other.Push(path, extPath, {0, static_cast<float>(m_playingTimer), !extPath.empty()}, true, true);
}

void AnimationPlayer::Tick(float deltaTime) {
    if (m_quest)
        m_quest->loadingTimer += deltaTime;
    // Tested before the clock moves, so the end is reported one tick late: a clip of 1 s in steps
    // of 0.5 s reports in the third tick. A listener may push or dispose here, so fade, side and
    // graph are tested afterwards.
    if (m_playingTime > 0 && !m_currAnimLooping && m_playingTimer >= m_playingTime)
        ReportFinished();

    // The speed goes into the step and into no node, so that each clip gets it once.
    const float step = m_playerSpeed * deltaTime;
    if (m_fade)
        TickFade(step);
    if (m_side.root)
        m_side.root->SetTime(m_playingTimer);
    m_playingTimer += step;
    if (m_playableGraph) {
        m_playableGraph->source = m_fade ? m_fade->mixer : m_side.root;
        m_playableGraph->Evaluate(step);
    }
}

void AnimationPlayer::SetAnimTime(double time) {
    if (m_quest)
        m_quest->startTime = time;
    else if (const Side& side = m_fade ? m_fade->old : m_side; side.clip)
        side.clip->SetTime(time);
}

void AnimationPlayer::Dispose() {
    if (!m_currAnimPath.empty())
        ReportFinished();
    OnAnimFinished.Clear();
    m_quest.reset();
    // Makes a Push that is still taking its leases give up when it compares the counts.
    ++m_questCount;
    m_fade.reset();
    m_side = {};
    m_playableGraph.reset();
    m_clips.clear();
}

void AnimationPlayer::Push(std::string path, std::string extPath, AnimCtrlQuest quest, bool replaySelf,
                           bool async) {
    // A request without an extension compares the main path only, so it does not remove an
    // extension from the same clip. The path counts as current from the request on, even while
    // loading.
    if (!replaySelf && path == m_currAnimPath && (!quest.withExt || extPath == m_currExtAnimPath))
        return;
    // Comes before the path changes, so listeners hear the old one. They may dispose of the
    // player, hence the graph test after it; a request they make is replaced by this one.
    ReportFinished();
    if (!m_playableGraph)
        return;

    // With no quest set, an earlier load that ends while the leases are taken finds nothing to
    // start in TryLand.
    m_quest.reset();
    const unsigned count = ++m_questCount;
    m_currAnimPath = path;
    std::vector<AssetLease> loads;
    if (quest.withExt)
        m_currExtAnimPath = extPath;
    loads.push_back(AssetLease::Take<AnimationClip>(path, async));
    if (quest.withExt)
        loads.push_back(AssetLease::Take<AnimationClip>(extPath, async));
    if (count != m_questCount)
        return;

    for (AssetLease& load : loads) {
        if (load.IsLoading())
            load.WhenDone({this, &AnimationPlayer::TryLand});
        AssetLease& held = m_clips[load.Path()];
        held = std::move(load);
    }
    m_quest = quest;
    // Clips that are already loaded get no WhenDone, so this call is what starts them.
    TryLand();
}

// The flag is set before the listeners run, so a Push or Dispose from inside one cannot report
// twice. They get a copy of the path, which such a Push may change.
void AnimationPlayer::ReportFinished() {
    if (!std::exchange(m_currAnimFinished, true))
        RaiseGuarded(OnAnimFinished, std::string(m_currAnimPath));
}

// Any load's end leads here, a replaced request's too, so only the latest request's paths count.
void AnimationPlayer::TryLand() {
    if (!m_quest || m_clips[m_currAnimPath].IsLoading() ||
        (m_quest->withExt && m_clips[m_currExtAnimPath].IsLoading()))
        return;
    const AnimCtrlQuest quest = *std::exchange(m_quest, std::nullopt);
    const auto clip = LandedClip(m_currAnimPath, "Load Animation Failed : ");
    const auto extClip =
        clip && quest.withExt ? LandedClip(m_currExtAnimPath, "Load Ext Animation Failed : ") : nullptr;
    // The wait is counted in unscaled time: a start time of 1 s, a wait of 0.5 s and a speed of 2
    // begin the clip at 2 s.
    if (clip && (extClip || !quest.withExt))
        Start(clip, extClip, quest.transitionTime, quest.startTime + quest.loadingTimer * m_playerSpeed);
}

Handle<AnimationClip> AnimationPlayer::LandedClip(const std::string& path, const char* failure) {
    const auto clip = m_clips[path].Get<AnimationClip>();
    if (!clip) {
        m_clips.erase(path);
        CLogger::LogError(failure + path);
    }
    return clip;
}

void AnimationPlayer::Start(const Handle<AnimationClip>& clip, const Handle<AnimationClip>& extClip,
                            float fadeLength, double time) {
    Side side{std::make_shared<ClipNode>(clip)};
    side.root = side.clip;
    if (extClip) {
        side.root = std::make_shared<LayerMixerNode>(std::vector<MixerNode::Input>{
            {side.clip}, {.node = std::make_shared<ClipNode>(extClip), .additive = true}});
    }
    side.root->SetTime(time);

    // A fade still running is dropped, and only its newer side becomes the old side of the next
    // one.
    m_fade.reset();
    if (fadeLength > 0 && m_side.clip) {
        // With the old clip at 3 s and the new one starting at 0.5 s, the offset is 2.5. The timer
        // starts at the new clip's time, so a fade of 2 s begins a quarter through, and one of 0.5
        // s or less ends at the first tick.
        m_fade = {
            m_side, m_side.clip->Time() - time, fadeLength, time,
            std::make_shared<MixerNode>(std::vector<MixerNode::Input>{{side.root, 0}, {m_side.root, 1}})};
    }
    m_side = std::move(side);
    m_playingTimer = time;
    m_playingTime = clip->Length();
    m_currAnimLooping = clip->IsLooping();
    m_currAnimFinished = false;
}

void AnimationPlayer::TickFade(float step) {
    if (m_fade->timer >= m_fade->length)
        return m_fade.reset();
    const auto weight = static_cast<float>(m_fade->timer / m_fade->length);
    m_fade->mixer->inputs[0].weight = weight;
    m_fade->mixer->inputs[1].weight = 1 - weight;
    // Tick has not yet advanced m_playingTimer, so both sides are set to the same moment. The step
    // includes the player's speed: at 2, a fade of 0.4 s takes about 0.2 s.
    m_fade->old.root->SetTime(m_fade->timeOffset + m_playingTimer);
    m_fade->timer += step;
}

} // namespace Game
