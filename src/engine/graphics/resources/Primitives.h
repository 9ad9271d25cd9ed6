#pragma once

#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Mesh.h"

namespace Engine {

/// A primitive's triangles, with normals, tangents and texture coordinates.
MeshData BuildPrimitive(Primitive primitive);

} // namespace Engine
