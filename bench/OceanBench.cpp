#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/shading/Material.h"
#include "engine/graphics/shading/Shader.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"
#include "engine/math/Random.h"
#include "game/render/ocean/fft/FourierCPU.h"
#include "game/render/ocean/fft/Ocean.h"
#include "support/Report.h"
#include "support/TempFolder.h"

#include <fftw3.h>

#include <algorithm>
#include <cstring>

using namespace Game;
using namespace Game::OffLineFFT;

namespace {

constexpr double kFrame = 1.0 / 60;
/// The height, the two slopes and the two displacements.
constexpr int kTransforms = 5;

/// Random grids in the ocean's layout, restored before each transform, which would otherwise grow by N² a
/// call without normalisation.
struct Grids {
    explicit Grids(int n) {
        Random random(n);
        const auto draw = [&] { return Complex(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)); };
        for (int row = 0; row < 2; ++row) {
            heights[row].resize(n * n);
            slopes[row].resize(n * n);
            displacements[row].resize(n * n);
        }
        for (int index = 0; index < n * n; ++index) {
            heights[1][index] = draw();
            slopes[1][index] = {draw(), draw()};
            displacements[1][index] = {draw(), draw()};
        }
        heightInput = heights[1];
        slopeInput = slopes[1];
        displacementInput = displacements[1];
    }

    void Restore() {
        std::ranges::copy(heightInput, heights[1].begin());
        std::ranges::copy(slopeInput, slopes[1].begin());
        std::ranges::copy(displacementInput, displacements[1].begin());
    }

    Rows<Complex> heights;
    Rows<ComplexPair> slopes, displacements;
    std::vector<Complex> heightInput;
    std::vector<ComplexPair> slopeInput, displacementInput;
};

double OursSecondsPerCall(int n) {
    FourierCPU fourier(n);
    Grids grids(n);
    return Bench::SecondsPerCall([&] {
        grids.Restore();
        fourier.PeformFFT(0, grids.heights, grids.slopes, grids.displacements);
    });
}

/// The same five unnormalised inverse transforms, in place, each from its own contiguous grid, on one thread.
double FftwSecondsPerCall(int n) {
    const std::size_t points = static_cast<std::size_t>(n) * n * kTransforms;
    auto* data = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * points));
    std::vector<fftwf_complex> input(points);
    const int sizes[] = {n, n};
    const fftwf_plan plan = fftwf_plan_many_dft(2, sizes, kTransforms, data, nullptr, 1, n * n, data, nullptr,
                                                1, n * n, FFTW_BACKWARD, FFTW_MEASURE);
    Random random(n);
    for (fftwf_complex& value : input) {
        value[0] = random.Range(-1.0f, 1.0f);
        value[1] = random.Range(-1.0f, 1.0f);
    }
    const double seconds = Bench::SecondsPerCall([&] {
        std::memcpy(data, input.data(), sizeof(fftwf_complex) * points);
        fftwf_execute(plan);
    });
    fftwf_destroy_plan(plan);
    fftwf_free(data);
    return seconds;
}

/// A camera over a default ocean of four tiles, which have waited for their first waves.
Handle<Ocean> OpenSea() {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 20, -70});
    camera->GetTransform().SetEulerAngles({15, 0, 0});
    const auto ocean = SceneObject::Create("Sea")->AddComponent<Ocean>();
    ocean->m_mat = Asset::Create<Material>(Shader::Find("Engine/Unlit"));
    for (int frame = 0; frame < 10; ++frame)
        Frame::Run(kFrame);
    return ocean;
}

/// The main thread's part of a frame drawn as a player would see it: the middle of many.
double MainThreadSecondsPerFrame() {
    std::vector<double> frames;
    for (int frame = 0; frame < 101; ++frame) {
        const double start = Bench::ThreadSeconds();
        Frame::Run(kFrame);
        Graphics::CaptureScreen();
        frames.push_back(Bench::ThreadSeconds() - start);
    }
    std::ranges::nth_element(frames, frames.begin() + 50);
    return frames[50];
}

} // namespace

int main() {
    Bench::Ratio("The ocean's five inverse transforms at N = 64, against FFTW's", OursSecondsPerCall(64),
                 FftwSecondsPerCall(64));
    Bench::AtMost(5, "The ocean's five inverse transforms at N = 256, against FFTW's",
                  OursSecondsPerCall(256), FftwSecondsPerCall(256));

    const Testing::TempFolder package, data;
    Application::Start({package.Path(), data.Path()});
    Screen::SetResolution(512, 512, false);
    const auto ocean = OpenSea();
    const double waving = MainThreadSecondsPerFrame();
    // The same tiles, standing still: what is left is what the waves cost the main thread.
    ocean->SetEnabled(false);
    Frame::Run(kFrame);
    Bench::AtMost(1.2, "A frame of the ocean, its worker making waves, against the same sea standing still",
                  waving, MainThreadSecondsPerFrame());
    Application::Shutdown();
}
