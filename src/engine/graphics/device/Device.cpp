/*
 * Opens an OpenGL ES 3 context on demand and turns the engine's render state into GL calls. One
 * shared State holds either the fact that a window provides the context or the EGL display and
 * context opened here. Require() and the queries go through TryOpen(), which reuses what exists
 * before it opens anything. The setters call GL directly, so a context must be current before
 * them. A shutdown hook closes what was opened here and leaves a window's context alone.
 */
#include "engine/graphics/device/Device.h"

#include "base/NeverDestroyed.h"
#include "base/Numeric.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/host/Frame.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl31.h>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>

namespace Engine::Device {
namespace {

constexpr int kNewestMinorVersion = 2;

struct State {
    bool windowed = false;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    /// The highest version that the engine uses, whatever the device offers; 0 for no limit.
    int limit = VersionLimitFromEnvironment();

    static int VersionLimitFromEnvironment() {
        const char* text = std::getenv("TIDEWAKE_GLES_VERSION");
        if (!text || !*text)
            return 0;
        // The rounding comes before the last factor so that only whole minor versions result:
        // "3.1" gives 31 and then 310. A value below 3, or from 4 up, sets no limit.
        const std::optional<double> version = TryParse<double>(text);
        return version && *version >= 3 && *version < 4 ? RoundToInt(*version * 10) * 10 : 0;
    }
};

/// Closing a context unloads Mesa's driver, and a leak check would then take what its globals hold for lost.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    // The names are gathered first and opened afterwards, so that the loader is not called again
    // from inside its own walk. Returning 0 keeps the walk going.
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) {
        // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE then pins it,
        // so this must run while the driver is in memory.
        if (library.ends_with("_dri.so"))
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// Returns at once when no display was opened, as with a window. The context is released from the
// thread before it is destroyed, since GL keeps a current context alive until then. Both handles
// are reset, so a later TryOpen() can start afresh.
void CloseOffscreen() {
    State& state = NeverDestroyed<State>();
    if (state.display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (state.context != EGL_NO_CONTEXT)
        eglDestroyContext(state.display, std::exchange(state.context, EGL_NO_CONTEXT));
    eglTerminate(std::exchange(state.display, EGL_NO_DISPLAY));
    eglReleaseThread();
}

// The display is stored as soon as it is initialised, so that CloseOffscreen() can undo a
// half-finished opening and leave the state empty for the next candidate. The context has neither
// config nor surface: everything is drawn into framebuffer objects.
bool OpenOffscreen(EGLDisplay display) {
    State& state = NeverDestroyed<State>();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return false;
    state.display = display;
    KeepDriverLoaded();

    eglBindAPI(EGL_OPENGL_ES_API);
    // A device that has none of the newer versions still gives 3.0.
    for (int minor = NewestWantedMinorVersion(); minor >= 0; --minor) {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, minor, EGL_NONE};
        state.context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        if (state.context != EGL_NO_CONTEXT)
            break;
    }
    if (state.context != EGL_NO_CONTEXT &&
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, state.context))
        return true;
    CloseOffscreen();
    return false;
}

// The order matters: a window or an open context ends the search, then the surfaceless platform is
// tried, then the default display. A failure is not remembered, so the next call tries again.
bool TryOpen() {
    const State& state = NeverDestroyed<State>();
    return state.windowed || state.context != EGL_NO_CONTEXT ||
           OpenOffscreen(
               eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) ||
           OpenOffscreen(eglGetDisplay(EGL_DEFAULT_DISPLAY));
}

// The value stays 0 without a context, and also when GL rejects the name, because a failed query
// writes nothing.
int Integer(GLenum name) {
    GLint value = 0;
    if (TryOpen())
        glGetIntegerv(name, &value);
    return value;
}

std::string Text(GLenum name) {
    const GLubyte* text = TryOpen() ? glGetString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Alpha accumulates as coverage, so that a render texture can be laid over another picture.
void SetBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    // Coverage of 0.5 laid over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75. Additive and Multiply
    // instead leave the target's alpha as it was.
    if (mode == BlendMode::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == BlendMode::Premultiplied)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else if (mode == BlendMode::Multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

/// Calls the function with the rectangle in whole pixels that any target can take.
void InPixels(Rect rect, void (*function)(GLint, GLint, GLsizei, GLsizei)) {
    const auto pixel = [](float coordinate) { return Math::Clamp(RoundToInt(coordinate), -32768, 32768); };
    const int left = pixel(rect.x), bottom = pixel(rect.y);
    // The size comes from the rounded edges and not from a rounded width, so that neighbours meet
    // without a gap: x 0.4 with width 10.2 covers 0 to 11. A negative size becomes 0, as GL
    // refuses it.
    function(left, bottom, std::max(pixel(rect.Max().x) - left, 0),
             std::max(pixel(rect.Max().y) - bottom, 0));
}

const FrameHook hook(FrameStage::Shutdown, CloseOffscreen);

} // namespace

// Once this is true, TryOpen() succeeds without looking further, so the window's context must
// already be current.
void SetWindowed(bool windowed) {
    NeverDestroyed<State>().windowed = windowed;
    if (windowed)
        KeepDriverLoaded();
}

void Require() {
    if (!TryOpen())
        throw StateError("cannot draw: this machine offers no OpenGL ES 3 context");
}

// Sets every part on each call, with defaults for what is absent, so that nothing of the previous
// draw leaks into the next. A mirrored transform reverses the winding, hence the swapped front
// face.
void SetState(const RenderState& state, bool mirrored) {
    constexpr GLenum depthTests[] = {GL_ALWAYS, GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER};
    const CullMode cull = state.cull.value_or(CullMode::Back);
    const bool color = state.colorWrite.value_or(true);

    SetBlend(state.blend.value_or(BlendMode::Opaque));
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    // Stays enabled even for a test that passes everything, because GL writes no depth while the
    // test is disabled.
    glEnable(GL_DEPTH_TEST);
    // The table is indexed by the enum's value, so its order must follow that of DepthTest.
    glDepthFunc(At(depthTests, static_cast<int>(state.depthTest.value_or(DepthTest::LessEqual))));
    glDepthMask(state.depthWrite.value_or(true));
    glColorMask(color, color, color, color);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset.has_value());
    if (state.depthOffset)
        glPolygonOffset(state.depthOffset->slope, state.depthOffset->units);
}

void SetViewport(Rect pixels) {
    InPixels(pixels, glViewport);
}

void SetScissor(std::optional<Rect> pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels)
        InPixels(*pixels, glScissor);
}

std::string Name() {
    return Text(GL_RENDERER);
}

bool HasExtension(std::string_view name) {
    // Compares whole names, since a plain search of the text would also find a name that merely
    // begins another.
    return std::ranges::count(Split(Text(GL_EXTENSIONS), ' '), name) > 0;
}

int Version() {
    const int offered = Integer(GL_MAJOR_VERSION) * 100 + Integer(GL_MINOR_VERSION) * 10;
    const int limit = NeverDestroyed<State>().limit;
    return limit > 0 ? std::min(offered, limit) : offered;
}

int NewestWantedMinorVersion() {
    const int limit = NeverDestroyed<State>().limit;
    // A limit of 310 gives 1, so 3.1 and then 3.0 are tried. No limit, or one of 320 and above,
    // gives 2.
    return limit >= 300 && limit < 300 + kNewestMinorVersion * 10 ? (limit - 300) / 10 : kNewestMinorVersion;
}

// A context that is already open stays as it is; Version() applies the new limit to it.
void LimitVersion(int version) {
    NeverDestroyed<State>().limit = version;
}

int MaxVertexStorageBlocks() {
    return Version() >= 310 ? Integer(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS) : 0;
}

} // namespace Engine::Device
