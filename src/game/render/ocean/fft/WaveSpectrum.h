#pragma once

#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "game/render/ocean/fft/FourierCPU.h"

#include <atomic>

namespace Game::OffLineFFT {

/// The settings of a patch of waves.
struct WaveSettings {
    /// Grid points per side: a power of two, at least 2.
    int N = 64;
    /// Side of the patch, in world units.
    float length = 64;
    /// The Phillips spectrum's amplitude.
    float waveAmp = 0.0002f;
    /// Wind velocity along x and z.
    Vector2 windSpeed{32, 32};
};

/// One periodic patch of deep-water waves: a random spectrum shaped by the Phillips spectrum, advanced by the
/// dispersion relation and turned into heights, horizontal displacements and normals by an inverse transform.
/// The grid has N + 1 points a side, the last row and column repeating the first. An evaluation runs on one
/// thread at a time; `done` hands its output over with full barriers.
class WaveSpectrum {
public:
    static constexpr float GRAVITY = 9.81f;

    /// Throws ArgumentError for an N that is not a power of two or is below 2. The output starts at the rest
    /// positions, with upward normals.
    explicit WaveSpectrum(const WaveSettings& settings);

    /// The waves repeat after this many seconds: every frequency is a whole multiple of 2 pi over it.
    static constexpr double kRepeatSeconds = 200;

    /// At `t` seconds, which may be any time since the start: it is brought within one repeat in double
    /// precision first, so that the waves move as smoothly after a day as after a second. With `fromRest`,
    /// vertices are the rest positions plus the displacement; without, the displacement alone, and no
    /// extremes are kept.
    void EvaluateWavesFFT(double t, bool fromRest = true);

    float PhillipsSpectrum(int n, int m) const;
    Complex GaussianRandomVariable();
    Complex GetSpectrum(int n, int m);
    Complex InitSpectrum(float t, int n, int m) const;
    float Dispersion(int n, int m) const;
    /// Of the grid point (n, m): n along x, m along z.
    Vector2 WaveVector(int n, int m) const;

    int Size() const { return m_settings.N; }
    int Nplus1() const { return m_settings.N + 1; }

    WaveSettings m_settings;
    Vector2 m_windDirection;
    FourierCPU m_fourier;
    Rows<Complex> m_heightBuffer;
    Rows<ComplexPair> m_slopeBuffer;
    Rows<ComplexPair> m_displacementBuffer;
    std::vector<Complex> m_spectrum, m_spectrum_conj;
    std::vector<Vector3> m_position, m_vertices, m_normals;
    std::vector<float> m_dispersionTable;

    /// An evaluation has finished and its output may be read.
    std::atomic<bool> done{true};
    /// Extremes of height and horizontal displacement over every evaluation from rest.
    std::atomic<float> MinY{0}, MaxY{0}, MinX{0}, MaxX{0}, MinZ{0}, MaxZ{0};

private:
    void Place(int v, float y, float dx, float dz, Vector3 normal, bool fromRest);
    static void Extend(std::atomic<float>& low, std::atomic<float>& high, float value);

    Random m_random{0};
};

} // namespace Game::OffLineFFT
