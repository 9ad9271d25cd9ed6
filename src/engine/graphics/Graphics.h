#pragma once

#include "engine/graphics/resources/RenderTexture.h"

namespace Engine {

class Material;

/// The screen and the graphics device. Without a window, the device is opened by the first call that needs
/// it, which throws StateError if the machine has none. Main thread only.
namespace Graphics {

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    int meshUploads = 0;
    int textureUploads = 0;
    /// Compute passes run.
    int dispatches = 0;
};

/// Counted from the beginning of the last picture.
Statistics& Stats();

/// Lays out and draws the present state of the scene, and reads the picture back. Throws StateError while a
/// picture is being drawn.
Image CaptureScreen();
/// The same into a PNG file. Throws IoError.
void SaveScreenshot(const std::string& file);

/// Copies a texture over a whole target, plainly or through a pass of a material.
void Blit(Texture& source, RenderTexture& target, Material* material = nullptr, int pass = 0);

/// What cameras without a target draw into. It is replaced when the screen's size changes.
RenderTexture& ScreenTarget();
/// The screen's samples a pixel; 4 unless set. Throws ArgumentError outside 1 to 16.
int AntiAliasing();
void SetAntiAliasing(int samples);

/// What the device offers; asking opens it. These answer "", false and 0 when there is none.
std::string DeviceName();
bool SupportsAstc();
bool SupportsPvrtc();
/// The OpenGL ES version in use, as 300, 310 or 320: the newest that the device gives, unless limited.
int ApiVersion();
/// Compute passes and storage buffers, from 3.1 on.
bool SupportsComputeShaders();
/// How many storage buffers a vertex shader may read.
int MaxVertexStorageBuffers();
/// Uses no more than this version, such as 300, even where the device offers more, as a device of that
/// version would; 0 lifts the limit. The environment's TIDEWAKE_GLES_VERSION, such as "3.0", sets it at
/// start.
void LimitApiVersion(int version);

} // namespace Graphics
} // namespace Engine
