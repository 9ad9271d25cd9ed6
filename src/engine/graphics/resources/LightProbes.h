#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// The ambient light at some points of a scene. Files end in ".probes".
class LightProbes final : public Asset {
public:
    struct Probe {
        Vector3 position;
        Color color;
    };

    /// Throws ArgumentError for none.
    explicit LightProbes(std::vector<Probe> probes);

    /// The probes' colours, weighted by their nearness.
    Color Sample(Vector3 position) const;

private:
    std::vector<Probe> m_probes;
};

} // namespace Engine
