/*
 * Reads queues and render state from file values, and layers one state over another. Each state
 * field is optional, so an unset one can be told from one set to false.
 */
#include "engine/graphics/shading/RenderState.h"

#include "engine/scene/types/Codec.h"

namespace Engine {
namespace {

template <class Enum>
Enum ReadOneOf(const Value& value, std::initializer_list<EnumName> names) {
    return static_cast<Enum>(ReadEnum(value, names));
}

} // namespace

// A number is taken as it is, so a file can name a queue between the listed ones. In a material, a
// negative number falls back to the shader's queue.
int RenderQueue::Read(const Value& value) {
    if (value.IsNumber())
        return value.AsInt();
    return ReadOneOf<int>(value, {{"Background", kBackground},
                                  {"Geometry", kGeometry},
                                  {"AlphaTest", kAlphaTest},
                                  {"Transparent", kTransparent},
                                  {"Overlay", kOverlay}});
}

// This state's fields win and the other's fill the gaps. The test is has_value, so a depthWrite
// explicitly set to false still beats the other's true. The fields are passed by position, so
// their order here must follow that of RenderState.
RenderState RenderState::Over(const RenderState& other) const {
    const auto either = [](auto first, auto second) { return first.has_value() ? first : second; };
    return {either(blend, other.blend),           either(cull, other.cull),
            either(depthTest, other.depthTest),   either(depthWrite, other.depthWrite),
            either(colorWrite, other.colorWrite), either(depthOffset, other.depthOffset)};
}

// Sets just the named field and leaves the rest as they were. An unknown name changes nothing and
// returns false, which the material reader turns into an error.
bool RenderState::Read(std::string_view name, const Value& value) {
    if (name == "blend") {
        using enum BlendMode;
        blend = ReadOneOf<BlendMode>(value, {{"Opaque", Opaque},
                                             {"Alpha", Alpha},
                                             {"Premultiplied", Premultiplied},
                                             {"Additive", Additive},
                                             {"Multiply", Multiply}});
    } else if (name == "cull") {
        using enum CullMode;
        cull = ReadOneOf<CullMode>(value, {{"Off", Off}, {"Front", Front}, {"Back", Back}});
    } else if (name == "depthTest") {
        using enum DepthTest;
        depthTest = ReadOneOf<DepthTest>(value, {{"Always", Always},
                                                 {"Less", Less},
                                                 {"LessEqual", LessEqual},
                                                 {"Equal", Equal},
                                                 {"Greater", Greater}});
    } else if (name == "depthWrite") {
        depthWrite = value.AsBool();
    } else if (name == "colorWrite") {
        colorWrite = value.AsBool();
    } else {
        return false;
    }
    return true;
}

} // namespace Engine
