#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

struct Marker;

/// Markers on named tracks, for a TimelineDirector. Files end in ".timeline"; see docs/animation.md.
class Timeline final : public Asset {
public:
    struct Cue {
        std::string track;
        std::shared_ptr<const Marker> marker;
    };

    /// Lasts at least until its last marker. `templates` are those whose objects the markers refer to.
    Timeline(std::vector<Cue> cues, double duration, std::vector<Handle<Asset>> templates = {});

    /// In the order of their times.
    const std::vector<Cue>& Cues() const { return m_cues; }
    double Duration() const { return m_duration; }

private:
    std::vector<Cue> m_cues;
    double m_duration;
    std::vector<Handle<Asset>> m_templates;
};

} // namespace Engine
