/*
 * Registers MeshFilter and describes its one field, which goes by "mesh" and not by the member's
 * name.
 */
#include "engine/graphics/components/MeshFilter.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<MeshFilter, Component> registered("MeshFilter");

} // namespace

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field<&MeshFilter::sharedMesh>("mesh");
}

} // namespace Engine
