/*
 * Runs the wave simulation on a worker and copies its finished output into one mesh shared by a
 * grid of tiles. OnStart builds the waves, the mesh and the tiles; OnUpdate then acts whenever the
 * `done` flag is set, copying the output, clearing the flag and starting the next evaluation.
 * While the flag is clear the worker owns the output arrays and the mesh keeps its last shape.
 * Separately, the Fresnel look-up is computed into a one-row texture for the material.
 */
#include "game/render/ocean/fft/Ocean.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

namespace Game::OffLineFFT {
namespace {

const RegisterType<Ocean, Behaviour> registered("Ocean");

/// Water's refractive index, as the look-up takes it.
constexpr double kRefraction = 1.34;
constexpr int kFresnelWidth = 512;

double Fresnel(double cosine) {
    const double incidence = std::acos(cosine);
    // Looking straight down, both quotients below would be 0/0. The constant is their limit,
    // ((1.34 - 1) / (1.34 + 1)) squared.
    if (incidence == 0)
        return 0.021111844;
    const double refracted = std::asin(std::sin(incidence) / kRefraction);
    const double s = std::sin(refracted - incidence) / std::sin(refracted + incidence);
    const double p = std::tan(refracted - incidence) / std::tan(refracted + incidence);
    // The mean of the two polarisations. At a cosine of 0 both squares reach 1, so a grazing view
    // reflects everything.
    return (s * s + p * p) / 2;
}

} // namespace

void Ocean::Describe(TypeBuilder<Ocean>& type) {
    type.Field<&Ocean::m_mat>("m_mat")
        .Field<&Ocean::m_numGridsX>("m_numGridsX")
        .Field<&Ocean::m_numGridsZ>("m_numGridsZ")
        .Field<&Ocean::N>("N")
        .Field<&Ocean::m_length>("m_length")
        .Field<&Ocean::m_waveAmp>("m_waveAmp")
        .Field<&Ocean::m_windSpeed>("m_windSpeed");
}

Handle<Mesh> Ocean::MakeMesh(int size) {
    MeshData data;
    // The lower bound of 1 keeps a single-vertex mesh from dividing by zero.
    const float last = static_cast<float>(std::max(size - 1, 1));
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            data.vertices.emplace_back(static_cast<float>(i), 0, static_cast<float>(j));
            data.uv.emplace_back(i / last, j / last);
            data.normals.push_back(Vector3::Up());
        }
    }
    auto& triangles = data.subMeshes.emplace_back();
    for (int j = 0; j + 1 < size; ++j) {
        for (int i = 0; i + 1 < size; ++i) {
            // For 65 vertices a side, the first cell yields triangles 0, 65, 1 and 65, 66, 1.
            const auto a = static_cast<std::uint32_t>(i + j * size), step = static_cast<std::uint32_t>(size);
            triangles.insert(triangles.end(), {a, a + step, a + 1, a + step, a + step + 1, a + 1});
        }
    }
    const auto mesh = Asset::Create<Mesh>(std::move(data));
    mesh->SetName("Ocean");
    return mesh;
}

void Ocean::OnStart() {
    try {
        m_waves = std::make_shared<WaveSpectrum>(WaveSettings{N, m_length, m_waveAmp, m_windSpeed});
    } catch (const ArgumentError& error) {
        // m_waves stays empty here, which is what later makes OnUpdate return early.
        Log::Error(Format("The ocean {0} is not made: {1}", Owner().Name(), error.what()));
        return;
    }
    m_mesh = MakeMesh(N + 1);
    MeshData data = m_mesh->Take();
    // The unit-spaced vertices give way to rest positions that span m_length. The triangles and
    // texture coordinates still fit, because both grids have N + 1 points a side and store x
    // fastest.
    data.vertices = m_waves->m_position;
    m_mesh->Set(std::move(data));
    MakeTiles();
}

void Ocean::MakeTiles() {
    for (int i = 0; i < m_numGridsX; ++i) {
        for (int j = 0; j < m_numGridsZ; ++j) {
            const auto tile = SceneObject::Create("Ocean grid " + std::to_string(i + m_numGridsX * j));
            // On the ocean's layer, so that cameras and reflections that leave the water out leave them out
            // too.
            tile->SetLayer(Owner().Layer());
            tile->AddComponent<MeshFilter>()->sharedMesh = m_mesh;
            tile->AddComponent<MeshRenderer>()->SetSharedMaterial(m_mat);
            // Centres the grid on the world's origin before parenting: two tiles of length 64
            // start at -64 and 0 and so cover -64 to 64.
            tile->GetTransform().SetPosition({m_length * i - m_length * m_numGridsX / 2.0f, 0,
                                              m_length * j - m_length * m_numGridsZ / 2.0f});
            tile->GetTransform().SetParent(GetTransform(), true);
            m_oceanGrid.push_back(tile);
        }
    }
}

void Ocean::OnUpdate() {
    if (Input::WentDown(KeyOf('p')))
        LogExtremes();
    // The flag starts out true, so the first update shows the rest positions and launches the
    // first evaluation.
    if (!m_waves || !m_waves->done.load())
        return;
    MeshData data = m_mesh->Take();
    data.vertices = m_waves->m_vertices;
    data.normals = m_waves->m_normals;
    m_mesh->Set(std::move(data));
    // Must come before the job starts. Cleared afterwards, it could wipe out the true of a worker
    // that had already finished, and the ocean would stand still from then on.
    m_waves->done.store(false);
    m_evaluation =
        ParallelFor(1, 1, [waves = m_waves, time = Time::Real()](int) { RunThreaded(waves, time); });
}

// The evaluation holds the waves, so a component destroyed meanwhile leaves it working on its own copy.
void Ocean::RunThreaded(const std::shared_ptr<WaveSpectrum>& waves, double time) {
    waves->EvaluateWavesFFT(time);
    // Set last, since from this point the main thread may read the arrays.
    waves->done.store(true);
}

// May run during an evaluation: the extremes are atomics, though the six values can then come from
// different moments.
void Ocean::LogExtremes() const {
    if (!m_waves)
        return;
    const WaveSpectrum& waves = *m_waves;
    Log::Info(Format("MinY:{0},MaxY:{1}", waves.MinY.load(), waves.MaxY.load()));
    Log::Info(Format("MinZ:{0},MaxZ:{1}", waves.MinZ.load(), waves.MaxZ.load()));
    Log::Info(Format("MinX:{0},MaxX:{1}", waves.MinX.load(), waves.MaxX.load()));
}

void Ocean::CreateFresnelLookUp() {
    m_fresnelLookUp = Asset::Create<Texture2D>(kFresnelWidth, 1, TextureFormat::Alpha8);
    m_fresnelLookUp->filterMode = FilterMode::Bilinear;
    // With bilinear filtering, repeating would blend the grazing end, near 1, with the head-on
    // end, near 0.02.
    m_fresnelLookUp->wrapMode = WrapMode::Clamp;
    for (int x = 0; x < kFresnelWidth; ++x) {
        // Texel 0 stands for a cosine of 0 and texel 511 for exactly 1. The value goes to all
        // channels, so the alpha-only format keeps it.
        const auto r = static_cast<float>(Fresnel(x / static_cast<double>(kFresnelWidth - 1)));
        m_fresnelLookUp->SetPixel(x, 0, {r, r, r, r});
    }
    m_fresnelLookUp->Apply();
    if (m_mat)
        m_mat->SetTexture("_FresnelLookUp", m_fresnelLookUp);
}

} // namespace Game::OffLineFFT
