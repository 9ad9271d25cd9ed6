#pragma once

#include "engine/graphics/shading/PropertyId.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A set of switches that pick a shader's variant. A keyword is on if the material or the globals enable it.
class Keywords {
public:
    void EnableKeyword(PropertyId keyword) {
        if (!IsKeywordEnabled(keyword))
            m_enabled.push_back(keyword);
    }
    void DisableKeyword(PropertyId keyword) { std::erase(m_enabled, keyword); }
    void SetKeyword(PropertyId keyword, bool on) { on ? EnableKeyword(keyword) : DisableKeyword(keyword); }
    bool IsKeywordEnabled(PropertyId keyword) const { return std::ranges::count(m_enabled, keyword) > 0; }

private:
    std::vector<PropertyId> m_enabled;
};

} // namespace Engine
