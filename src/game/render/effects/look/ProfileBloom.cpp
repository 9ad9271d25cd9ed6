/*
 * Stores the profile's revision along with the bloom pointer, and returns null once the profile is
 * gone or its revision has changed.
 */
#include "game/render/effects/look/ProfileBloom.h"

namespace Game {

void ProfileBloom::Find(const Handle<Engine::VolumeProfile>& profile) {
    m_profile = profile;
    m_bloom = profile ? profile->Get<Engine::Bloom>() : nullptr;
    m_revision = profile ? profile->Revision() : 0;
}

Engine::Bloom* ProfileBloom::Get() const {
    if (!m_bloom || !m_profile || m_profile->Revision() != m_revision)
        return nullptr;
    return m_bloom;
}

} // namespace Game
