#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "support/engine/EngineTest.h"

namespace Engine {
void PrintTo(const Color& color, std::ostream* stream);
}

namespace Testing {

constexpr Engine::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

/// Compares red, green and blue.
testing::Matcher<Engine::Color> IsColor(Engine::Color expected, float tolerance = 0.02f);

/// Draws the screen. To look at a test's pictures, name a folder for them in TIDEWAKE_PICTURES.
Engine::Image Picture();

/// An engine with a screen of 64 by 64 pixels. Antialiasing that a test sets lasts only for that test.
class RenderTest : public EngineTest {
protected:
    RenderTest();
    ~RenderTest() override;

    /// An orthographic camera that clears to black. It stands at z = -10, and a world x and y show at the
    /// pixel of the same numbers.
    static Engine::Handle<Engine::Camera> AddPixelCamera();

    /// A square that faces such a camera, with its own material of that shader.
    static Engine::Handle<Engine::MeshRenderer> AddSquare(Engine::Vector3 centre, float size,
                                                          Engine::Color color,
                                                          std::string_view shader = "Engine/Unlit");

private:
    int m_samples;
};

} // namespace Testing
