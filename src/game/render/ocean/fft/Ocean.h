#pragma once

#include "engine/graphics/resources/Mesh.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/ParallelFor.h"
#include "game/render/ocean/fft/WaveSpectrum.h"

namespace Game::OffLineFFT {

/// A tiled ocean whose waves are worked out on the CPU: every frame it gives the shared patch mesh the last
/// finished evaluation and starts the next on a worker, at the real time since start-up. An N that is not a
/// power of two, or is below 2, is refused with a logged error, and no ocean is made.
class Ocean final : public Behaviour {
public:
    static void Describe(TypeBuilder<Ocean>& type);

    static constexpr float GRAVITY = WaveSpectrum::GRAVITY;

    /// `size` vertices a side, one unit apart, facing up, with texture coordinates from 0 to 1.
    static Handle<Mesh> MakeMesh(int size);
    /// A Fresnel term by the cosine of the angle, set on the material as "_FresnelLookUp".
    void CreateFresnelLookUp();

    /// None when the settings were refused. Shared with the evaluation in flight.
    const std::shared_ptr<WaveSpectrum>& Waves() const { return m_waves; }

    Handle<Material> m_mat;
    int m_numGridsX = 2, m_numGridsZ = 2;
    int N = 64;
    float m_length = 64;
    float m_waveAmp = 0.0002f;
    Vector2 m_windSpeed{32, 32};

    std::vector<Handle<SceneObject>> m_oceanGrid;
    Handle<Mesh> m_mesh;
    Handle<Texture2D> m_fresnelLookUp;

private:
    void OnStart() override;
    void OnUpdate() override;

    void MakeTiles();
    void LogExtremes() const;
    static void RunThreaded(const std::shared_ptr<WaveSpectrum>& waves, double time);

    std::shared_ptr<WaveSpectrum> m_waves;
    JobHandle m_evaluation;
};

} // namespace Game::OffLineFFT
