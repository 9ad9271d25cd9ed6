#pragma once

#include "engine/scene/Handle.h"

/// Makes assets of the entries of a model, given by their index. All throw an Error for a damaged one.
namespace Engine {

class AnimationClip;
class GltfFile;
class Material;
class Mesh;

/// One sub-mesh for each primitive. With a skin, not -1, it has that skin's bind poses and bone weights.
Handle<Mesh> ReadGltfMesh(const GltfFile& file, int mesh, int skin);

/// -1 gives the default one. A material whose name is the path of a ".mat" file stands for that file.
Handle<Material> ReadGltfMaterial(const GltfFile& file, int index);

/// The tracks' paths start at the root of the model's template.
Handle<AnimationClip> ReadGltfClip(const GltfFile& file, int animation);

} // namespace Engine
