#pragma once

#include "engine/graphics/resources/Texture2D.h"
#include "game/render/ocean/fft/WaveSpectrum.h"

#include <memory>

namespace Game::OffLineFFT {

/// The ocean's waves worked out on the calling thread, for baking displacement and normal maps.
class OffLineOcean {
public:
    /// Logs an error and leaves no waves for an N that is not a power of two or is below 2.
    void Init();
    /// Displacements alone, without the rest positions, at `time` seconds since any start.
    void Tick(double time);

    /// N × N: displacements from -4 to 4 as 0 to 1 in each channel.
    Handle<Texture2D> GetDisplacementMap() const;
    /// N × N: normals as 0 to 1 in each channel.
    Handle<Texture2D> GetNormalMap() const;

    int N = 64;
    float m_length = 64;
    float m_waveAmp = 0.0002f;
    Vector2 m_windSpeed{32, 32};

    /// None before Init, or when it refused the settings.
    std::unique_ptr<WaveSpectrum> m_waves;

private:
    template <class Pixel>
    Handle<Texture2D> Map(Pixel pixel) const;
};

} // namespace Game::OffLineFFT
