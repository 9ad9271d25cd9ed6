/*
 * Decides from the last shown frame and the loop end whether a play shows, loops or ends; it holds
 * only state and leaves the acting to its caller.
 */
#include "game/media/video/VideoPlayCourse.h"

#include <algorithm>

namespace Game {

void VideoPlayCourse::Begin(std::int64_t begin, std::int64_t count, bool estimated) {
    m_loopBegin = begin;
    // Cleared first, or FollowCount would keep the previous play's range.
    m_loopEndSet = false;
    FollowCount(count, estimated);
}

void VideoPlayCourse::FollowCount(std::int64_t count, bool estimated) {
    if (m_loopEndSet)
        return;
    m_loopEnd = count;
    m_endsAtLoopEnd = count > 0 && !estimated;
}

void VideoPlayCourse::SetLoopRange(std::int64_t begin, std::int64_t end) {
    m_loopBegin = begin;
    m_loopEnd = end;
    m_endsAtLoopEnd = true;
    m_loopEndSet = true;
}

VideoPlayCourse::Step VideoPlayCourse::BeforeNext(bool looping) const {
    if (!AtLoopEnd())
        return Step::Show;
    return looping ? Step::Loop : Step::End;
}

VideoPlayCourse::Step VideoPlayCourse::Judge(int result, std::int64_t frame, bool looping) const {
    // With a fixed loop end of 100, frame 100 still shows and 101 does not.
    if (result == 0 && !(m_endsAtLoopEnd && frame > m_loopEnd))
        return Step::Show;
    return looping ? Step::Loop : Step::End;
}

void VideoPlayCourse::Shown(std::int64_t frame) {
    m_shown = frame;
    m_shownIsCurrent = true;
}

std::int64_t VideoPlayCourse::SeekTarget(std::int64_t frame, std::int64_t count, bool estimated) {
    // For a known count of 250, frame 300 becomes 250 and 0 becomes 1; under an estimate 300
    // stays.
    if (count > 0 && !estimated)
        frame = std::min(frame, count);
    return std::max<std::int64_t>(frame, 1);
}

} // namespace Game
