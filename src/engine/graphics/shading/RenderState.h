#pragma once

#include "base/Value.h"
#include "engine/Prelude.h"

#include <optional>

namespace Engine {

/// Alpha and Additive weigh the new colour by its alpha; Premultiplied expects that to be done.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Off, Front, Back };
enum class DepthTest { Always, Less, LessEqual, Equal, Greater };

/// Materials are drawn in the order of these numbers. Those up to LastOpaque are opaque.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kAlphaTest = 2450;
constexpr int kLastOpaque = 2500;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;

/// A number, or a name such as "Transparent". Throws FormatError.
int Read(const Value& value);
} // namespace RenderQueue

/// How a pass writes its pixels. What a draw leaves open its material settles, then the shader's pass, and
/// last the defaults: opaque, back faces culled, LessEqual, writing depth and colour.
struct RenderState {
    /// Pushes the depth written and tested away from the eye by `slope` times the surface's depth slope plus
    /// `units` of the depth buffer's resolution, as shadow maps need to keep lit faces from shadowing
    /// themselves. None by default.
    struct DepthOffset {
        float slope = 0, units = 0;
    };

    std::optional<BlendMode> blend;
    std::optional<CullMode> cull;
    std::optional<DepthTest> depthTest;
    std::optional<bool> depthWrite;
    std::optional<bool> colorWrite;
    /// Set by passes that draw shadow maps; files do not set it.
    std::optional<DepthOffset> depthOffset;

    /// This state, with the other's settings where it has none.
    RenderState Over(const RenderState& other) const;

    /// Sets the member of that name from a file's value. False for another name; throws for a bad value.
    bool Read(std::string_view name, const Value& value);
};

} // namespace Engine
