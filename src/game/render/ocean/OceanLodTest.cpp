/*
 * Polls two keys at each update and switches one global shader keyword to match. Disabling is
 * tested second, so pressing both in the same update leaves the keyword off.
 */
#include "game/render/ocean/OceanLodTest.h"

#include "engine/graphics/shading/Shader.h"
#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const PropertyId exampleFeatureKeyword("_OCEAN_LOW");

const RegisterType<OceanLodTest, Behaviour> registered("OceanLodTest");

} // namespace

void OceanLodTest::OnUpdate() {
    if (Input::WentDown(KeyOf('w')))
        Shader::Globals().EnableKeyword(exampleFeatureKeyword);
    if (Input::WentDown(KeyOf('e')))
        Shader::Globals().DisableKeyword(exampleFeatureKeyword);
}

} // namespace Game
