#pragma once

#include <cstdint>
#include <utility>

namespace Game {

/// The course of one play, decided alike whether its frames are decoded on a thread or in the frame update:
/// which decoded frame shows, where the play loops or ends, what `PlayFrameIndex` reads, and when a hold for
/// streamed data begins and ends. The player asks it each time a frame falls due and does what it answers.
/// Main thread only.
///
/// The loop end is the last frame shown. Once it shows, nothing is decoded past it: the next frame that falls
/// due loops the play or ends it, by the looping of that moment. The end of the file, or a frame past the
/// loop end, loops or ends it at once, and such a frame never shows. A seek leaves `PlayFrameIndex` at the
/// frame shown last until the seek's first frame shows, and that frame no longer counts as the loop end.
class VideoPlayCourse {
public:
    enum class Step {
        /// Show the frame decoded, or, before a frame is taken, take the next one.
        Show,
        /// Seek to the loop begin; nothing shows.
        Loop,
        /// Pause and complete the play; nothing shows.
        End,
    };

    /// A play that loops from `begin` to the frame count, or only at the end of the file while the count is
    /// an estimate.
    void Begin(std::int64_t begin, std::int64_t count, bool estimated);
    /// The decoder's count as it reads on; a loop end that a script set stays.
    void FollowCount(std::int64_t count, bool estimated);
    void SetLoopRange(std::int64_t begin, std::int64_t end);

    /// When a frame falls due, before one is taken: the shown frame may be the loop end.
    Step BeforeNext(bool looping) const;
    /// What follows a decode's answer when its frame falls due: 0 with the frame's number, or 4 for the end
    /// of the file.
    Step Judge(int result, std::int64_t frame, bool looping) const;
    void Shown(std::int64_t frame);
    void Sought() { m_shownIsCurrent = false; }
    /// The frame after the shown one is not yet known to be wanted, so none may be decoded ahead.
    bool WaitsBeforeNext() const { return AtLoopEnd(); }

    /// A seek by frame goes to the last frame of a count that is known, and never before the first.
    static std::int64_t SeekTarget(std::int64_t frame, std::int64_t count, bool estimated);

    /// A hold for streamed data, or a request again during one: answers whether `OnBuffering(true)` is
    /// raised, as it is when a hold begins and with each request.
    [[nodiscard]] bool Hold(bool requested) { return !std::exchange(m_holding, true) || requested; }
    /// Answers whether `OnBuffering(false)` is raised: once, with the first frame shown after a hold.
    [[nodiscard]] bool EndHold() { return std::exchange(m_holding, false); }

    std::int64_t PlayFrameIndex() const { return m_shown; }
    std::int64_t LoopBegin() const { return m_loopBegin; }
    std::int64_t LoopEnd() const { return m_loopEnd; }

private:
    bool AtLoopEnd() const { return m_shownIsCurrent && m_endsAtLoopEnd && m_shown >= m_loopEnd; }

    std::int64_t m_shown = 0;
    /// No seek came after the shown frame, so the decoder goes on from it.
    bool m_shownIsCurrent = false;
    std::int64_t m_loopBegin = -1;
    std::int64_t m_loopEnd = -1;
    /// The loop end is a script's or a known count; else only the end of the file ends or loops the play.
    bool m_endsAtLoopEnd = false;
    bool m_loopEndSet = false;
    bool m_holding = false;
};

} // namespace Game
