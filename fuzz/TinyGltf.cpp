// The glTF parser, compiled here for the same reason as the picture decoder: the system's shared copy is
// built without coverage or sanitizers. Its definitions take the place of the shared library's.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
