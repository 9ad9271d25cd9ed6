#pragma once

#include "engine/graphics/volumes/Bloom.h"
#include "engine/graphics/volumes/VolumeProfile.h"
#include "game/core/Prelude.h"

namespace Game {

/// The bloom of a volume profile, as the bloom drivers hold it: it reads as gone once the profile is
/// destroyed or its bloom replaced, and stays gone until it is looked up again.
class ProfileBloom {
public:
    /// Looks the bloom up in the profile; an empty handle or a profile without one leaves it unknown.
    void Find(const Handle<Engine::VolumeProfile>& profile);

    /// nullptr while unknown or gone.
    Engine::Bloom* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Engine::Bloom* operator->() const { return Get(); }

private:
    Handle<Engine::VolumeProfile> m_profile;
    Engine::Bloom* m_bloom = nullptr;
    std::uint64_t m_revision = 0;
};

} // namespace Game
