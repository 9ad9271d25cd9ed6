/*
 * Registers the control under its type name and adds no behaviour of its own.
 */
#include "game/render/materials/DynamicMaterialControllerFake.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<DynamicMaterialControllerFake, Behaviour> registered("DynamicMaterialControllerFake");

} // namespace

} // namespace Game
