/*
 * Lets tests draw small scenes and compare the pixels. A test adds a camera and squares, calls
 * Picture() for the image, and checks its colours with IsColor. The fixture fixes the screen's
 * size first, because the camera derives its position and extent from it.
 */
#include "support/engine/RenderTest.h"

#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/host/Screen.h"

using namespace Engine;

// GoogleTest finds this by argument-dependent lookup, which is why it is in the namespace of
// Color. Failure messages then show the four components.
void Engine::PrintTo(const Color& color, std::ostream* stream) {
    *stream << Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", color.r, color.g, color.b, color.a);
}

namespace Testing {
namespace {

MATCHER_P2(ColorNear, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    // The larger of the two differences is the absolute one: 0.50 against 0.51 gives max(-0.01,
    // 0.01) = 0.01. Alpha is left out.
    const Color error = Color::Max(arg - expected, expected - arg);
    return std::max({error.r, error.g, error.b}) <= tolerance;
}

} // namespace

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return ColorNear(expected, tolerance);
}

Image Picture() {
    // Counts on through the whole process, so several pictures from one test get different file
    // names.
    static int count = 0;
    Image picture = Graphics::CaptureScreen();
    if (const char* folder = std::getenv("TIDEWAKE_PICTURES")) {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        WriteFile(Format("{0}/{1}-{2}.png", folder, test, ++count), picture.EncodePng());
    }
    return picture;
}

// The sample count is saved before the test's body can change it, and the destructor puts it back.
RenderTest::RenderTest() : m_samples(Graphics::AntiAliasing()) {
    Screen::SetResolution(64, 64, false);
}

RenderTest::~RenderTest() {
    Graphics::SetAntiAliasing(m_samples);
}

Handle<Camera> RenderTest::AddPixelCamera() {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // On 64 by 64 pixels the camera stands at (32, 32) with a half-height of 32, so it sees 0 to
    // 64 both ways. A later change of resolution does not move it.
    camera->GetTransform().SetPosition({Screen::Width() / 2.0f, Screen::Height() / 2.0f, -10});
    camera->orthographic = true;
    camera->orthographicSize = Screen::Height() / 2.0f;
    camera->backgroundColor = kBlack;
    return camera;
}

Handle<MeshRenderer> RenderTest::AddSquare(Vector3 centre, float size, Color color, std::string_view shader) {
    const auto renderer = CreatePrimitive(Primitive::Quad)->GetComponent<MeshRenderer>();
    renderer->GetTransform().SetPosition(centre);
    renderer->GetTransform().SetLocalScale({size, size, 1});
    // A new material for each square keeps the colour set below from reaching other squares.
    renderer->SetSharedMaterial(Asset::Create<Material>(Shader::Find(shader)));
    renderer->SharedMaterial()->SetMainColor(color);
    return renderer;
}

} // namespace Testing
