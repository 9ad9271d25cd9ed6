/*
 * Names the enum values and fields of the caster settings for loading, and turns the light
 * settings into the rotation that FitSlice uses. The EnumNames overloads ignore their argument's
 * value: its type alone selects the list.
 */
#include "game/render/shadow/atlas/PerObjectShadowSettings.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {

// The enumerator's number is used directly as a count of pixels when the atlas and slices are
// sized.
std::vector<EnumName> EnumNames(SliceResolution) {
    return {{"_16", SliceResolution::_16},     {"_32", SliceResolution::_32},
            {"_64", SliceResolution::_64},     {"_128", SliceResolution::_128},
            {"_256", SliceResolution::_256},   {"_512", SliceResolution::_512},
            {"_1024", SliceResolution::_1024}, {"_2048", SliceResolution::_2048},
            {"_4096", SliceResolution::_4096}};
}

// With ByTag the caster pass searches for objects itself; with Manually it registers none, and
// they come through calls to RegisterGameObject.
std::vector<EnumName> EnumNames(ObjectToDraw) {
    return {{"Manually", ObjectToDraw::Manually}, {"ByTag", ObjectToDraw::ByTag}};
}

// OnInit searches in the caster pass's constructor and PerFrame in each Configure. Both have an
// effect only together with ObjectToDraw::ByTag.
std::vector<EnumName> EnumNames(UpdateMethod) {
    return {{"Manually", UpdateMethod::Manually},
            {"OnInit", UpdateMethod::OnInit},
            {"PerFrame", UpdateMethod::PerFrame}};
}

std::vector<EnumName> EnumNames(LightDirectionFrom) {
    return {{"MainDirectionalLight", LightDirectionFrom::MainDirectionalLight},
            {"EulerAngles", LightDirectionFrom::EulerAngles}};
}

void PerObjectShadowSettings::Describe(TypeBuilder<PerObjectShadowSettings>& type) {
    type.Field<&PerObjectShadowSettings::maxObjects>("maxObjects")
        .Field<&PerObjectShadowSettings::sliceMaxResolution>("sliceMaxResolution")
        .Field<&PerObjectShadowSettings::sliceMinResolution>("sliceMinResolution")
        .Field<&PerObjectShadowSettings::objectToDraw>("objectToDraw")
        .Field<&PerObjectShadowSettings::tag>("tag")
        .Field<&PerObjectShadowSettings::layer>("layer")
        .Field<&PerObjectShadowSettings::updateMethod>("updateMethod")
        .Field<&PerObjectShadowSettings::lightDirectionFrom>("lightDirectionFrom")
        .Field<&PerObjectShadowSettings::eulerAngles>("eulerAngles")
        .Field<&PerObjectShadowSettings::frustumExtend>("frustumExtend")
        .Field<&PerObjectShadowSettings::usePass>("usePass")
        .Field<&PerObjectShadowSettings::globalResScaleFactor>("globalResScaleFactor")
        .Field<&PerObjectShadowSettings::frustumCulling>("frustumCulling")
        .Field<&PerObjectShadowSettings::adaptiveRes>("adaptiveRes")
        .Field<&PerObjectShadowSettings::padding>("padding")
        .Field<&PerObjectShadowSettings::adaptiveResRemapFactor>("adaptiveResRemapFactor");
}

// The light view looks along this rotation's +z, so zero Euler angles cast along the world's +z.
// The angles are read only when the direction is set to come from them.
Quaternion PerObjectShadowSettings::LightRotation() const {
    if (lightDirectionFrom == LightDirectionFrom::MainDirectionalLight)
        return {};
    return Quaternion::Euler(eulerAngles);
}

} // namespace Game
