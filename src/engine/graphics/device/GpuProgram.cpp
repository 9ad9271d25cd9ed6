/*
 * Compiles GLSL into device programs and feeds them from property blocks. Of() turns keywords and
 * flags into a bit mask, looks up the variant by pass and mask, and links it on a miss; Compute()
 * builds a single compute program outside that cache. After linking, the program's samplers,
 * uniforms and storage blocks are listed once. Use() walks those lists on each use and finds the
 * values by name, so listing has to come between linking and use.
 */
#include "engine/graphics/device/GpuProgram.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/graphics/device/GpuBuffer.h"
#include "engine/graphics/device/GpuTexture.h"
#include "engine/graphics/resources/BuiltIn.h"

#include <GLES3/gl31.h>
#include <cstring>

namespace Engine {
namespace {

using Property = PropertyBlock::Property;

// The low bits stand for the shader's own keywords and the three above them for the flags, so
// kMaxKeywords can be at most 61 in a 64-bit mask.
constexpr std::uint64_t kSkinnedBit = std::uint64_t(1) << ShaderSource::kMaxKeywords;
constexpr std::uint64_t kInstancedBit = kSkinnedBit << 1;
constexpr std::uint64_t kProceduralBit = kInstancedBit << 1;
constexpr std::string_view kTexelSizeSuffix = "_TexelSize";
constexpr const char* kLibrary =
#include "Engine.glsl.inc"
    ;

// Samplers with these names take the matrices handed to Use() and ignore the property blocks.
const PropertyId kBones("_Bones"), kInstances("_Instances");

// The version line must be the first of the source, hence the order: version, defines, library and
// then the pass's code. Only procedural variants ask for 3.10, which keeps the others usable on a
// 3.0 context.
std::string Preamble(const ShaderSource& source, std::uint64_t keywordBits, std::string_view stage) {
    const bool procedural = keywordBits & kProceduralBit;
    std::string text = Format("#version {0} es\n#define {1}\n", procedural ? 310 : 300, stage);
    if (procedural)
        text += "#define PROCEDURAL\n";
    if (keywordBits & kSkinnedBit)
        text += "#define SKINNED\n";
    if (keywordBits & kInstancedBit)
        text += "#define INSTANCED\n";
    for (std::size_t bit = 0; bit < source.keywords.size(); ++bit) {
        if (keywordBits >> bit & 1)
            text += Format("#define {0} 1\n", source.keywords[bit].Name());
    }
    return text + kLibrary;
}

/// Throws the compiler's or the linker's message, as one line, unless it has succeeded.
void CheckStatus(GLuint object, GLenum status, decltype(glGetShaderiv) query,
                 decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded)
        return;
    // Starts empty in case the driver writes no log; a longer message is cut to 1023 characters.
    char log[1024] = "";
    readLog(object, sizeof log, nullptr, log);
    throw FormatError(ReplaceAll(Trim(log), "\n", "; "));
}

// Null blocks are skipped and earlier blocks win. Callers hand the result straight to std::get_if,
// which answers null for a null pointer, so a missing value and one of another type look the same
// to them.
const Property* Find(GpuProgram::Values values, PropertyId id) {
    for (const PropertyBlock* block : values) {
        if (const Property* property = block ? block->Find(id) : nullptr)
            return property;
    }
    return nullptr;
}

// The first block with the name decides: if its value is not a texture, later blocks are not
// asked.
Texture* FindTexture(GpuProgram::Values values, PropertyId id) {
    const auto* texture = std::get_if<Handle<Texture>>(Find(values, id));
    return texture ? texture->Get() : nullptr;
}

Texture& BlankTexture(ShaderSource::Blank blank) {
    if (blank == ShaderSource::Blank::FlatNormal)
        return *BuiltIn::FlatNormalTexture();
    return blank == ShaderSource::Blank::Black ? *BuiltIn::BlackTexture() : *BuiltIn::WhiteTexture();
}

ShaderSource::Blank BlankOf(const ShaderSource& source, PropertyId id) {
    for (const auto& [declared, blank] : source.blanks) {
        if (declared == id)
            return blank;
    }
    return ShaderSource::Blank::White;
}

// A number fills all four components, so 0.5 set for a vec4 arrives as (0.5, 0.5, 0.5, 0.5).
Vector4 AsVector(const Property* property, Vector4 fallback) {
    if (const auto* vector = std::get_if<Vector4>(property))
        return *vector;
    if (const auto* number = std::get_if<float>(property))
        return {*number, *number, *number, *number};
    return fallback;
}

// Takes as many components as the type has and drops the rest. Integers and booleans are cut, so
// 0.5 becomes 0, or false. Types not listed here keep their value.
void SetVector(GLint location, GLenum type, Vector4 v) {
    if (type == GL_FLOAT)
        glUniform1f(location, v.x);
    else if (type == GL_FLOAT_VEC2)
        glUniform2f(location, v.x, v.y);
    else if (type == GL_FLOAT_VEC3)
        glUniform3f(location, v.x, v.y, v.z);
    else if (type == GL_FLOAT_VEC4)
        glUniform4f(location, v.x, v.y, v.z, v.w);
    else if (type == GL_INT || type == GL_BOOL)
        glUniform1i(location, Truncate(v.x));
}

} // namespace

GpuProgram* GpuProgram::Of(Shader& shader, int pass, const Keywords& keywords, bool skinned, bool instanced,
                           bool procedural) {
    const ShaderSource& source = shader.Source();
    std::uint64_t bits =
        (skinned ? kSkinnedBit : 0) | (instanced ? kInstancedBit : 0) | (procedural ? kProceduralBit : 0);
    for (std::size_t bit = 0; bit < source.keywords.size(); ++bit) {
        const PropertyId keyword = source.keywords[bit];
        // Either the material or the global set can turn a keyword on; neither can turn off what
        // the other enables.
        if (keywords.IsKeywordEnabled(keyword) || Shader::Globals().IsKeywordEnabled(keyword))
            bits |= std::uint64_t(1) << bit;
    }

    // The entry is made before compiling and stays null after a failure, so a broken variant is
    // compiled and reported once and not on every draw.
    const auto [variant, isNew] = shader.m_variants.try_emplace({pass, bits});
    if (isNew) {
        try {
            auto program = std::make_shared<GpuProgram>();
            program->Link(source, pass, bits);
            // Stored only after Link() has succeeded; when it throws, the unfinished program is
            // freed with its last owner.
            variant->second = std::move(program);
        } catch (const FormatError& error) {
            Log::Error(
                Format("The shader {0} does not compile in pass {1}: {2}", source.name, pass, error.what()));
        }
    }
    return variant->second.get();
}

// Adds neither the library nor keyword defines to the code, and lets the error through where Of()
// logs it.
std::unique_ptr<GpuProgram> GpuProgram::Compute(const std::string& code) {
    auto program = std::make_unique<GpuProgram>();
    program->Attach(GL_COMPUTE_SHADER,
                    "#version 310 es\nprecision highp float;\nprecision highp int;\n" + code);
    glLinkProgram(program->m_id);
    CheckStatus(program->m_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // With no shader source to name blanks, each texture without a value falls back to white.
    program->ListUniforms(nullptr);
    program->ListStorageBlocks();
    return program;
}

GpuProgram::GpuProgram() : m_id(glCreateProgram()) {}

GpuProgram::~GpuProgram() {
    glDeleteProgram(m_id);
}

void GpuProgram::Use(Values values, std::span<const Matrix4x4> bones,
                     std::span<const Matrix4x4> instances) const {
    // The position in m_samplers is the texture unit that ListUniforms() wrote into the program,
    // so binding by index is enough.
    for (int unit = 0; unit < std::ssize(m_samplers); ++unit) {
        const auto [id, blank] = m_samplers[unit];
        if (id == kBones)
            GpuTexture::BindMatrices(bones, unit);
        else if (id == kInstances)
            GpuTexture::BindMatrices(instances, unit, 1);
        else if (Texture* texture = FindTexture(values, id))
            GpuTexture::Bind(*texture, unit);
        else
            GpuTexture::Bind(BlankTexture(blank), unit);
    }
    for (const auto [id, binding] : m_storageBlocks) {
        const auto* buffer = std::get_if<std::shared_ptr<GraphicsBuffer>>(Find(values, id));
        // Binding 0 for a missing buffer clears what an earlier program left there. HasBuffers()
        // lets a caller find out beforehand.
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, buffer && *buffer ? (*buffer)->DeviceId() : 0);
    }
    // The glUniform calls in Set() act on the current program, so this must precede them.
    glUseProgram(m_id);
    for (const Uniform& uniform : m_uniforms)
        Set(uniform, values);
}

// True for a program with no listed blocks, which includes all variants that are not procedural.
bool GpuProgram::HasBuffers(Values values) const {
    return std::ranges::all_of(m_storageBlocks, [&](const StorageBlock& block) {
        const auto* buffer = std::get_if<std::shared_ptr<GraphicsBuffer>>(Find(values, block.id));
        return buffer && *buffer;
    });
}

void GpuProgram::Dispatch(Values values, int groupsX, int groupsY, int groupsZ) const {
    Use(values, {});
    glDispatchCompute(groupsX, groupsY, groupsZ);
    // Without the barrier, a draw or read after the pass could still see the old contents of the
    // buffers.
    GpuBuffer::AwaitComputeWrites();
}

void GpuProgram::Link(const ShaderSource& source, int pass, std::uint64_t keywordBits) {
    Attach(GL_VERTEX_SHADER, Preamble(source, keywordBits, "VERTEX") + source.passes[pass].vertex);
    Attach(GL_FRAGMENT_SHADER, Preamble(source, keywordBits, "FRAGMENT") + source.passes[pass].fragment);
    glLinkProgram(m_id);
    CheckStatus(m_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    ListUniforms(&source);
    // The interface queries need a 3.1 context, which the other variants do not require.
    if (keywordBits & kProceduralBit)
        ListStorageBlocks();
}

void GpuProgram::Attach(unsigned stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(m_id, shader);
    // It lasts for as long as the program does.
    glDeleteShader(shader);
    // Checked last so that a failure leaks nothing: by now the shader is owned by the program and
    // goes with it. Being attached, it still exists, and its log can be read.
    CheckStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

void GpuProgram::ListUniforms(const ShaderSource* source) {
    GLint total = 0;
    glGetProgramiv(m_id, GL_ACTIVE_UNIFORMS, &total);
    // The sampler units below are written with glUniform1i, which needs the program to be current.
    glUseProgram(m_id);
    for (GLint index = 0; index < total; ++index) {
        char text[256] = "";
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(m_id, index, sizeof text, nullptr, &count, &type, text);
        // GL reports an array by its first element: "_Colors[0]" is listed as "_Colors", with the
        // array's length in count.
        const std::string_view name(text, std::strcspn(text, "["));
        Uniform uniform{name, glGetUniformLocation(m_id, text), type, count};
        if (type == GL_SAMPLER_2D) {
            // Units are handed out in order from 0. They need writing only once, as the program
            // keeps its uniform values.
            glUniform1i(uniform.location, m_samplers.size());
            m_samplers.push_back(
                {uniform.id, source ? BlankOf(*source, uniform.id) : ShaderSource::Blank::White});
            continue;
        }
        if (name.ends_with("_ST"))
            uniform.fallback = {1, 1, 0, 0};
        // "_MainTex_TexelSize" loses its 10-character ending and refers to "_MainTex".
        if (name.ends_with(kTexelSizeSuffix))
            uniform.sizeOf = name.substr(0, name.size() - kTexelSizeSuffix.size());
        m_uniforms.push_back(uniform);
    }
}

// GLSL ES gives each block its binding in the code, and only there.
void GpuProgram::ListStorageBlocks() {
    GLint total = 0;
    glGetProgramInterfaceiv(m_id, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &total);
    for (GLint index = 0; index < total; ++index) {
        char name[256] = "";
        glGetProgramResourceName(m_id, GL_SHADER_STORAGE_BLOCK, index, sizeof name, nullptr, name);
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        glGetProgramResourceiv(m_id, GL_SHADER_STORAGE_BLOCK, index, 1, &property, 1, nullptr, &binding);
        m_storageBlocks.push_back({std::string_view(name), binding});
    }
}

// The value's type is looked at first and the uniform's second: lists, then matrices, then texel
// sizes, then plain vectors and numbers. Expects the program to be current.
void GpuProgram::Set(const Uniform& uniform, Values values) {
    const Property* property = Find(values, uniform.id);
    // The shorter side wins: 8 values for an array of 4 send 4, while 2 values send 2 and leave
    // the last two elements as they were.
    const auto fitting = [&](const auto& list) { return std::min<GLsizei>(list.size(), uniform.count); };

    if (const auto* vectors = std::get_if<std::vector<Vector4>>(property);
        vectors && uniform.type == GL_FLOAT) {
        // A list of numbers is kept as vectors; a float array takes their first components.
        std::vector<float> numbers(fitting(*vectors));
        for (std::size_t index = 0; index < numbers.size(); ++index)
            numbers[index] = (*vectors)[index].x;
        glUniform1fv(uniform.location, std::ssize(numbers), numbers.data());
    } else if (vectors) {
        glUniform4fv(uniform.location, fitting(*vectors), reinterpret_cast<const float*>(vectors->data()));
    } else if (const auto* matrices = std::get_if<std::vector<Matrix4x4>>(property)) {
        glUniformMatrix4fv(uniform.location, fitting(*matrices), GL_FALSE,
                           reinterpret_cast<const float*>(matrices->data()));
    } else if (uniform.type == GL_FLOAT_MAT4) {
        const auto* matrix = std::get_if<Matrix4x4>(property);
        // A missing value, or one that is not a matrix, sends a default-constructed Matrix4x4 and
        // not the previous draw's.
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, (matrix ? *matrix : Matrix4x4()).values.data());
    } else if (const Texture* texture = uniform.sizeOf ? FindTexture(values, *uniform.sizeOf) : nullptr) {
        // A texture of 256 by 128 gives (1/256, 1/128, 256, 128). It takes precedence over a
        // vector set under the uniform's own name; without a texture, that vector or the fallback
        // is used.
        const Vector2 size(texture->Width(), texture->Height());
        SetVector(uniform.location, uniform.type, {1 / size.x, 1 / size.y, size.x, size.y});
    } else {
        SetVector(uniform.location, uniform.type, AsVector(property, uniform.fallback));
    }
}

} // namespace Engine
