/*
 * Moves a rectangle's placement between the RectTransform and two stored layouts. Show writes the
 * chosen layout to the rectangle and Apply reads the rectangle back into it; both go through
 * trans, which OnCreate sets, and do nothing without it. Describe binds the stored fields to their
 * names.
 */
#include "game/core/resolution/ResolutionAdapter.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
// Nothing reads this object; constructing it during static initialisation is what registers the
// type.
const RegisterType<ResolutionAdapter, Behaviour> registered("ResolutionAdapter");
}

std::vector<EnumName> EnumNames(e_Type_Resolution) {
    return {{"Reguler", e_Type_Resolution::Reguler}, {"Pad", e_Type_Resolution::Pad}};
}

void ResolutionAdapter::Describe(TypeBuilder<ResolutionAdapter>& builder) {
    builder.Field<&ResolutionAdapter::m_src_Pos>("m_src_Pos")
        .Field<&ResolutionAdapter::m_src_Width>("m_src_Width")
        .Field<&ResolutionAdapter::m_src_Height>("m_src_Height")
        .Field<&ResolutionAdapter::m_src_Scale>("m_src_Scale")
        .Field<&ResolutionAdapter::m_Pad_Pos>("m_Pad_Pos")
        .Field<&ResolutionAdapter::m_Pad_Width>("m_Pad_Width")
        .Field<&ResolutionAdapter::m_Pad_Height>("m_Pad_Height")
        .Field<&ResolutionAdapter::m_Pad_Scale>("m_Pad_Scale");
}

void ResolutionAdapter::Show(int applyType) {
    if (!trans)
        return;
    // Reguler has the value 0, so the cast in OnStart selects the m_src_ fields for it and the
    // m_Pad_ fields for Pad.
    const bool phone = applyType == 0;
    trans->SetAnchoredPosition(phone ? m_src_Pos : m_Pad_Pos);
    // Axis 0 is the width and axis 1 the height.
    trans->SetSize(0, phone ? m_src_Width : m_Pad_Width);
    trans->SetSize(1, phone ? m_src_Height : m_Pad_Height);
    trans->SetLocalScale(phone ? m_src_Scale : m_Pad_Scale);
}

void ResolutionAdapter::Apply(int applyType) {
    if (!trans)
        return;
    const bool phone = applyType == 0;
    (phone ? m_src_Pos : m_Pad_Pos) = trans->AnchoredPosition();
    (phone ? m_src_Width : m_Pad_Width) = trans->GetRect().width;
    (phone ? m_src_Height : m_Pad_Height) = trans->GetRect().height;
    (phone ? m_src_Scale : m_Pad_Scale) = trans->LocalScale();
}

} // namespace Game
