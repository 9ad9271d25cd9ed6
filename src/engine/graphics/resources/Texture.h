#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

/// What a shader can sample. Texture coordinates start at the bottom left.
class Texture : public Asset {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    /// Throws ArgumentError for a side outside 1 to 16384.
    Texture(int width, int height);

private:
    int m_width;
    int m_height;
};

} // namespace Engine
