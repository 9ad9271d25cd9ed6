/*
 * Exercises the ocean's waves from the inside out: the Fourier transform against plainly summed
 * values, the wave spectrum at chosen times, the Ocean component in a running engine, and the maps
 * that OffLineOcean bakes. The transform and spectrum tests call their classes directly and
 * compare numbers. The tests that run the component set its fields before the first Step, because
 * the grids are built from them, and then step frames until results of the worker show. Expected
 * values come from a formula, from a second evaluation or from a symmetry that the waves must
 * keep.
 */
#include "base/text/Format.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/shading/Material.h"
#include "engine/input/Inject.h"
#include "game/render/ocean/fft/FourierCPU.h"
#include "game/render/ocean/fft/Ocean.h"
#include "game/render/ocean/fft/OffLineOcean.h"
#include "support/engine/EngineTest.h"

#include <cstdio>
#include <numbers>
#include <tuple>

namespace Game::OffLineFFT {
namespace {

using namespace Testing;

/// The inverse transform without normalisation, one sum a point.
std::vector<Complex> DirectInverse(const std::vector<Complex>& data, int n) {
    // The elements start at zero, so the loops can add straight into them. The work grows with the
    // fourth power of n: size 32 already takes about a million terms.
    std::vector<Complex> result(data.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int v = 0; v < n; ++v)
                for (int u = 0; u < n; ++u) {
                    // The angle stays in double until its cosine and sine are taken, which keeps
                    // the reference more exact than the float transform. For n = 8, u = 1, x = 2
                    // and v = 0 it is a quarter turn, so the factor is i.
                    const double angle = 2 * std::numbers::pi * (u * x + v * y) / n;
                    result[x + y * n] += data[u + v * n] * Complex(static_cast<float>(std::cos(angle)),
                                                                   static_cast<float>(std::sin(angle)));
                }
    return result;
}

TEST(FourierCPU, TransformsLikeTheDirectSums) {
    // 32 takes two blocks of lines side by side, 8 less than one.
    for (int n : {8, 16, 32}) {
        FourierCPU fourier(n);
        Random random(n);
        Rows<Complex> heights;
        Rows<ComplexPair> slopes, displacements;
        // Both rows must be allocated, since the transform works between them. The input goes into
        // row 1; sizes 8, 16 and 32 take 3, 4 and 5 passes, and the result is expected back in row
        // 1 for odd and even counts alike.
        for (int row = 0; row < 2; ++row) {
            heights[row].resize(n * n);
            slopes[row].resize(n * n);
            displacements[row].resize(n * n);
        }
        for (Complex& value : heights[1])
            value = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // Each pair carries the heights in x and their conjugates in z, so two sets of direct sums
        // are enough to check all three outputs.
        for (int index = 0; index < n * n; ++index)
            slopes[1][index] = displacements[1][index] = {heights[1][index], std::conj(heights[1][index])};

        // The sums must be taken before PeformFFT, which leaves its result in row 1, over the
        // input.
        const std::vector<Complex> expected = DirectInverse(heights[1], n);
        std::vector<Complex> conjugates(heights[1].size());
        std::ranges::transform(heights[1], conjugates.begin(),
                               [](Complex value) { return std::conj(value); });
        const std::vector<Complex> expectedConjugates = DirectInverse(conjugates, n);
        const int row = fourier.PeformFFT(0, heights, slopes, displacements);
        EXPECT_EQ(row, 1);
        // The tolerance is relative to the largest expected value, because the unnormalised sums
        // grow with the grid.
        float largest = 0;
        for (const Complex& value : expected)
            largest = std::max(largest, std::abs(value));
        for (int index = 0; index < n * n; ++index) {
            EXPECT_LE(std::abs(heights[row][index] - expected[index]), 1e-5f * largest) << n << ": " << index;
            EXPECT_LE(std::abs(displacements[row][index].z - expectedConjugates[index]), 1e-5f * largest)
                << n << ": " << index;
            // Slopes had the same input as the other two, so they must match the transformed
            // values exactly, without a tolerance.
            EXPECT_EQ(slopes[row][index].x, heights[row][index]);
            EXPECT_EQ(slopes[row][index].z, displacements[row][index].z);
        }
    }
}

// 48 is raised to 64, which is 2 to the 6th, hence 6 passes. Reversing 1 within 6 bits turns
// 000001 into 100000, which is 32.
TEST(FourierCPU, RaisesASizeToAPowerOfTwo) {
    LogCapture log;
    const FourierCPU fourier(48);
    EXPECT_EQ(fourier.m_size, 64);
    EXPECT_EQ(fourier.m_passes, 6);
    EXPECT_TRUE(log.Contains("Fourier grid size must be pow2 number, changing to nearest pow2 number"));
    EXPECT_EQ(fourier.BitReverse(1), 32);
}

TEST(WaveSpectrum, IsTheSameInEveryRunAndJoinsItsTiles) {
    WaveSpectrum first({}), second({});
    EXPECT_EQ(first.m_spectrum, second.m_spectrum);
    EXPECT_EQ(first.m_spectrum_conj, second.m_spectrum_conj);
    // The entry in row n / 2 and column n / 2, in a table whose rows are one longer than the grid:
    // for n = 8 that is 4 * 9 + 4 = 40.
    const int n = first.Size(), centre = n / 2 * first.Nplus1() + n / 2;
    EXPECT_EQ(first.m_spectrum[centre], Complex());
    EXPECT_NE(first.m_spectrum_conj[centre], Complex());

    first.EvaluateWavesFFT(3.5f);
    second.EvaluateWavesFFT(3.5f);
    EXPECT_EQ(first.m_vertices, second.m_vertices);
    const float length = first.m_settings.length;
    bool moved = false;
    // The last column must be the first one moved by a patch length in x, and the last row the
    // first one moved in z, or neighbouring tiles would show a gap. Normals must agree unshifted,
    // or the lighting would show a seam. The loop runs to n inclusive to take in the corner.
    for (int i = 0; i <= n; ++i) {
        const auto near = [&](int index) { return first.m_vertices[index]; };
        EXPECT_EQ(near(i * first.Nplus1() + n) - Vector3(length, 0, 0), near(i * first.Nplus1())) << i;
        EXPECT_EQ(near(n * first.Nplus1() + i) - Vector3(0, 0, length), near(i)) << i;
        EXPECT_EQ(first.m_normals[i * first.Nplus1() + n], first.m_normals[i * first.Nplus1()]) << i;
        moved = moved || std::abs(near(i).y) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(first.MinY.load(), 0);
    EXPECT_GT(first.MaxY.load(), 0);
}

// After a day of real time a float phase would move the fastest waves in visible steps.
TEST(WaveSpectrum, MovesAsSmoothlyAfterADayAsAtTheStart) {
    WaveSpectrum early({}), late({});
    // Near 86400 a float can step by no less than 1/128 s, so the 0.013 below would become 0.0156.
    // Equal waves a day apart also need the day to hold a whole number of repeats.
    const double day = 86400;
    for (const double t : {0.013, 7.25, 199.99}) {
        early.EvaluateWavesFFT(t);
        late.EvaluateWavesFFT(day + t);
        for (std::size_t index = 0; index < early.m_vertices.size(); ++index)
            ASSERT_LT((late.m_vertices[index] - early.m_vertices[index]).Magnitude(), 1e-4f)
                << t << ": " << index;
        late.EvaluateWavesFFT(t - 3 * WaveSpectrum::kRepeatSeconds);
        EXPECT_LT((late.m_vertices[5] - early.m_vertices[5]).Magnitude(), 1e-4f) << t << " before the start";
    }
}

TEST(WaveSpectrum, RefusesGridsThatTheTransformCannotTake) {
    // The spectrum throws for 48, where FourierCPU rounds up. 1 is a power of two and is refused
    // all the same.
    for (int n : {48, 1, 0, -4})
        EXPECT_THROW(WaveSpectrum(WaveSettings{n}), ArgumentError) << n;
}

using FftOcean = EngineTest;

TEST_F(FftOcean, TilesOnePatchThatAThreadedWorkerMovesFromRest) {
    const auto object = SceneObject::Create("Sea");
    object->SetLayer(4);
    const auto ocean = object->AddComponent<Ocean>();
    ocean->N = 16;
    ocean->m_length = 16;
    Step();
    ASSERT_EQ(ocean->m_oceanGrid.size(), 4u);
    EXPECT_EQ(ocean->m_oceanGrid[3]->Name(), "Ocean grid 3");
    EXPECT_EQ(ocean->m_oceanGrid[3]->Layer(), 4);
    EXPECT_EQ(ocean->m_oceanGrid[3]->GetTransform().Position(), Vector3(0, 0, 0));
    // Four patches of 16 stand two by two around the origin: grid 0 starts at -16 and grid 3 at 0,
    // so together they span -16 to 16 in x and z.
    EXPECT_EQ(ocean->m_oceanGrid[0]->GetTransform().Position(), Vector3(-16, 0, -16));
    const Handle<Mesh> mesh = ocean->m_oceanGrid[1]->GetComponent<MeshFilter>()->sharedMesh;
    EXPECT_EQ(mesh, ocean->m_mesh);
    ASSERT_EQ(mesh->VertexCount(), 17 * 17);
    EXPECT_EQ(mesh->Data().vertices.back(), Vector3(16, 0, 16));
    EXPECT_EQ(mesh->Data().normals.front(), Vector3::Up());

    // A copy, since the mesh's own vertices change once the worker's first result is taken over.
    const std::vector<Vector3> rest = mesh->Data().vertices;
    ASSERT_TRUE(StepUntil([&] { return mesh->Data().vertices != rest; }));
    Step();
    // Destroyed with an evaluation in flight, which finishes on its own copy.
    Destroy(ocean);
    Step(3);
}

TEST_F(FftOcean, RefusesAGridSizeThatIsNoPowerOfTwo) {
    const auto ocean = SceneObject::Create("Sea")->AddComponent<Ocean>();
    ocean->N = 48;
    Step(2);
    // Here a bad size ends in a logged error and an ocean without grids or waves; no exception
    // leaves the component.
    EXPECT_TRUE(ocean->m_oceanGrid.empty());
    EXPECT_FALSE(ocean->Waves());
    EXPECT_THAT(m_log.Errors(), testing::Contains(testing::HasSubstr("power of two")));
}

TEST_F(FftOcean, LogsItsExtremesWhenPIsPressed) {
    const auto ocean = SceneObject::Create("Sea")->AddComponent<Ocean>();
    ocean->N = 8;
    ocean->m_length = 8;
    // Waits for a first evaluation, so that the extremes have left zero before they are logged.
    ASSERT_TRUE(StepUntil([&] { return ocean->Waves() && ocean->Waves()->MaxY.load() > 0; }));
    EXPECT_FALSE(m_log.Contains("MaxY"));
    Inject::KeyDown(KeyOf('p'));
    Step();
    Inject::KeyUp(KeyOf('p'));
    Step(2);

    std::vector<std::string> lines;
    for (const std::string& logged : m_log.Lines())
        if (logged.find("Min") != std::string::npos)
            lines.push_back(logged.substr(logged.find("Min")));
    // The key is down for one frame and two more follow, yet one press may log its three lines
    // just once.
    ASSERT_EQ(lines.size(), 3u);
    const WaveSpectrum& waves = *ocean->Waves();
    const std::tuple<std::string_view, float, float> axes[] = {{"Y", waves.MinY.load(), waves.MaxY.load()},
                                                               {"Z", waves.MinZ.load(), waves.MaxZ.load()},
                                                               {"X", waves.MinX.load(), waves.MaxX.load()}};
    for (std::size_t index = 0; index < 3; ++index) {
        const auto [axis, low, high] = axes[index];
        float logLow = 0, logHigh = 0;
        // For axis Y this gives "MinY:%f,MaxY:%f", and sscanf must fill both numbers. The order of
        // the axes above is the order of the logged lines.
        const std::string format = Format("Min{0}:%f,Max{0}:%f", axis);
        ASSERT_EQ(std::sscanf(lines[index].c_str(), format.c_str(), &logLow, &logHigh), 2) << lines[index];
        // The worker goes on meanwhile, and the extremes only ever widen.
        EXPECT_LT(logLow, 0) << axis;
        EXPECT_GT(logHigh, 0) << axis;
        EXPECT_GE(logLow, low) << axis;
        EXPECT_LE(logHigh, high) << axis;
    }
}

TEST_F(FftOcean, MakesTheFresnelLookUpOfWater) {
    const auto ocean = SceneObject::Create("Sea")->AddComponent<Ocean>();
    ocean->m_mat = Asset::Create<Material>(Shader::Find("Engine/Unlit"));
    ocean->CreateFresnelLookUp();
    const Handle<Texture2D> lookUp = ocean->m_fresnelLookUp;
    ASSERT_TRUE(lookUp);
    EXPECT_EQ(lookUp->Width(), 512);
    EXPECT_EQ(lookUp->Height(), 1);
    EXPECT_EQ(lookUp->GetFormat(), TextureFormat::Alpha8);
    EXPECT_FALSE(lookUp->HasMipmaps());
    EXPECT_EQ(lookUp->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(lookUp->wrapMode, WrapMode::Clamp);
    EXPECT_EQ(ocean->m_mat->GetTexture("_FresnelLookUp"), lookUp);
    // Head on (x = 511) water reflects ((1.34 - 1) / (1.34 + 1))², about 2 %; at grazing angles it reflects
    // all.
    const float headOn = std::pow(0.34f / 2.34f, 2.0f);
    // 0.34 / 2.34 squared is about 0.021, or 5.4 of 255 steps, so an 8-bit alpha can hold it no
    // closer than the tolerance of one step.
    EXPECT_NEAR(lookUp->GetPixel(511, 0).a, headOn, 1.0f / 255);
    EXPECT_NEAR(lookUp->GetPixel(0, 0).a, 1, 1.0f / 255);
    for (int x = 1; x < 512; ++x)
        EXPECT_LE(lookUp->GetPixel(x, 0).a, lookUp->GetPixel(x - 1, 0).a) << x;
}

TEST_F(FftOcean, BakesDisplacementAndNormalMapsOffLine) {
    OffLineOcean ocean;
    ocean.N = 8;
    ocean.Init();
    ocean.Tick(2);
    const auto displacement = ocean.GetDisplacementMap(), normals = ocean.GetNormalMap();
    ASSERT_TRUE(displacement && normals);
    EXPECT_EQ(displacement->Width(), 8);
    // With N = 8 a row has 9 vertices, so index 19 is column 1 of row 2. The map holds it at pixel
    // (2, 1): the vertex row runs along the picture's x.
    const Vector3 at = ocean.m_waves->m_vertices[1 + 2 * 9];
    // Heights from -4 to 4 are stored as 0 to 1, so a flat sea would read 0.5.
    EXPECT_NEAR(displacement->GetPixel(2, 1).g, (at.y + 4) / 8, 1.0f / 255);
    EXPECT_GT(normals->GetPixel(0, 0).g, 0.5f);
}

} // namespace
} // namespace Game::OffLineFFT
