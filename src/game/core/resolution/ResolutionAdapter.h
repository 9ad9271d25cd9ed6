#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <cstdint>

namespace Engine {
struct EnumName;
}

namespace Game {

enum class e_Type_Resolution : std::int32_t { Reguler, Pad };

std::vector<EnumName> EnumNames(e_Type_Resolution);

/// Switches a rectangle between a phone layout and a tablet layout, each of an anchored position, a width, a
/// height and a local scale. It shows the layout of `type` at start.
class ResolutionAdapter : public Behaviour {
public:
    static void Describe(TypeBuilder<ResolutionAdapter>& type);

    /// Whether the user interface takes its phone or its tablet placements. ResolutionFitter::Init sets it.
    static inline e_Type_Resolution type = e_Type_Resolution::Reguler;

    /// 0 for the phone layout, anything else for the tablet's.
    void Show(int applyType);
    /// Records the rectangle as it is into that layout.
    void Apply(int applyType);

private:
    void OnCreate() override { trans = UI::RectTransform::Of(Owner()); }
    void OnStart() override { Show(static_cast<int>(type)); }

    Handle<UI::RectTransform> trans;
    Vector2 m_src_Pos;
    float m_src_Width = 100;
    float m_src_Height = 100;
    Vector3 m_src_Scale = Vector3::One();
    Vector2 m_Pad_Pos;
    float m_Pad_Width = 100;
    float m_Pad_Height = 100;
    Vector3 m_Pad_Scale = Vector3::One();
};

} // namespace Game
