/*
 * Keeps lingering threads in one process-wide list, each beside its end flag; every access holds
 * the list's lock.
 */
#include "game/media/video/VideoThreadOwner.h"

namespace Game {

VideoThreadOwner& VideoThreadOwner::Instance() {
    static VideoThreadOwner owner;
    return owner;
}

VideoThreadOwner::~VideoThreadOwner() {
    const std::lock_guard lock(m_mutex);
    // Destroying a jthread requests a stop and joins, so this blocks until the last thread
    // returns.
    m_threads.clear();
}

void VideoThreadOwner::Adopt(std::jthread thread, std::shared_ptr<const std::atomic<bool>> ended) {
    thread.request_stop();
    VideoThreadOwner& owner = Instance();
    const std::lock_guard lock(owner.m_mutex);
    owner.JoinEnded();
    owner.m_threads.push_back({std::move(thread), std::move(ended)});
}

std::size_t VideoThreadOwner::Count() {
    VideoThreadOwner& owner = Instance();
    const std::lock_guard lock(owner.m_mutex);
    owner.JoinEnded();
    return owner.m_threads.size();
}

// The caller holds `m_mutex`; a raised flag keeps the join short.
void VideoThreadOwner::JoinEnded() {
    std::erase_if(m_threads, [](const Adopted& adopted) { return adopted.ended->load(); });
}

} // namespace Game
