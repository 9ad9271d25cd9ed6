/*
 * Registers the base type of textures and applies the size limits of pictures to every texture.
 */
#include "engine/graphics/resources/Texture.h"

#include "engine/graphics/resources/Image.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<Texture, Asset> registered("Texture");

} // namespace

Texture::Texture(int width, int height) : m_width(width), m_height(height) {
    CheckPictureSize(width, height);
}

} // namespace Engine
