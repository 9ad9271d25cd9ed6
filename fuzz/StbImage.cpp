// The picture decoder, compiled here so that the fuzz targets' coverage and sanitizers reach into it: the
// system's shared copy is built without either. Its definitions take the place of the shared library's.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
