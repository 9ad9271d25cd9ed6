/*
 * Registers the component under its name and lists its four settings for loading; no code here
 * acts on them, so they have no effect on drawing.
 */
#include "game/render/effects/components/ShowNormalHelper.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<ShowNormalHelper, Behaviour> registered("ShowNormalHelper");

} // namespace

void ShowNormalHelper::Describe(TypeBuilder<ShowNormalHelper>& type) {
    type.Field<&ShowNormalHelper::isShowNormal>("isShowNormal")
        .Field<&ShowNormalHelper::isSkinMesh>("isSkinMesh")
        .Field<&ShowNormalHelper::color>("color")
        .Field<&ShowNormalHelper::normalsLength>("normalsLength");
}

} // namespace Game
