#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"

namespace Engine::UI {

/// Clips the graphics on and below its object to its rectangle, in drawing and in ray casts. A graphic that
/// lies wholly outside is not drawn at all, so that a long list costs only what shows. Clips nest.
class RectMask : public Behaviour {
public:
    static void Describe(TypeBuilder<RectMask>& type);

    /// Left, bottom, right, top: how far inside the rectangle the clip lies; negative widens it.
    Vector4 padding;
};

} // namespace Engine::UI
