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

/// The ocean's own transform, from its grids as they were.
struct Ours {
    explicit Ours(int n) : fourier(n), grids(n) {}

    void operator()() {
        grids.Restore();
        fourier.PeformFFT(0, grids.heights, grids.slopes, grids.displacements);
    }

    FourierCPU fourier;
    Grids grids;
};

/// The same five unnormalised inverse transforms, in place, each from its own contiguous grid, on one thread.
struct Fftw {
    explicit Fftw(int n) : points(static_cast<std::size_t>(n) * n * kTransforms), input(points) {
        data = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * points));
        const int sizes[] = {n, n};
        plan = fftwf_plan_many_dft(2, sizes, kTransforms, data, nullptr, 1, n * n, data, nullptr, 1, n * n,
                                   FFTW_BACKWARD, FFTW_MEASURE);
        Random random(n);
        for (fftwf_complex& value : input) {
            value[0] = random.Range(-1.0f, 1.0f);
            value[1] = random.Range(-1.0f, 1.0f);
        }
    }
    Fftw(const Fftw&) = delete;
    Fftw& operator=(const Fftw&) = delete;
    ~Fftw() {
        fftwf_destroy_plan(plan);
        fftwf_free(data);
    }

    void operator()() {
        std::memcpy(data, input.data(), sizeof(fftwf_complex) * points);
        fftwf_execute(plan);
    }

    std::size_t points;
    std::vector<fftwf_complex> input;
    fftwf_complex* data = nullptr;
    fftwf_plan plan = nullptr;
};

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

void DrawFrame() {
    Frame::Run(kFrame);
    Graphics::CaptureScreen();
}

} // namespace

int main() {
    {
        Ours ours(64);
        Fftw fftw(64);
        Bench::Ratio("The ocean's five inverse transforms at N = 64, against FFTW's",
                     Bench::SecondsPerCall([&] { ours(); }), Bench::SecondsPerCall([&] { fftw(); }));
    }
    {
        Ours ours(256);
        Fftw fftw(256);
        Bench::AtMostInTurns(
            5, "The ocean's five inverse transforms at N = 256, against FFTW's", [&] { ours(); },
            [&] { fftw(); });
    }

    {
        WaveSpectrum waves({});
        waves.EvaluateWavesFFT(1);
        Bench::Limit(0, "Allocations of an evaluation of the ocean's waves",
                     static_cast<double>(Bench::AllocationsIn([&] { waves.EvaluateWavesFFT(2); })),
                     "allocations");
    }

    const Testing::TempFolder package, data;
    Application::Start({package.Path(), data.Path()});
    Screen::SetResolution(512, 512, false);
    const auto ocean = OpenSea();
    // Against the same tiles standing still, what is left is what the waves cost the main thread. The worker
    // finishes the next waves well within the still frame, so that each frame of the ocean takes some in.
    Bench::AtMostInTurns(
        1.2, "A frame of the ocean, its worker making waves, against the same sea standing still",
        [&] {
            ocean->SetEnabled(true);
            DrawFrame();
        },
        [&] {
            ocean->SetEnabled(false);
            DrawFrame();
        });
    Application::Shutdown();
}
