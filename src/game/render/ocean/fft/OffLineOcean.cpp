/*
 * Evaluates waves on demand and encodes the results as textures. Init must succeed first; without
 * waves, Tick does nothing and the maps come back null.
 */
#include "game/render/ocean/fft/OffLineOcean.h"

#include "base/Log.h"

namespace Game::OffLineFFT {

void OffLineOcean::Init() {
    try {
        m_waves = std::make_unique<WaveSpectrum>(WaveSettings{N, m_length, m_waveAmp, m_windSpeed});
    } catch (const ArgumentError& error) {
        // Drops the waves of an earlier successful Init, which would otherwise live on with the
        // old settings.
        m_waves.reset();
        Log::Error(error.what());
    }
}

void OffLineOcean::Tick(double time) {
    if (m_waves)
        m_waves->EvaluateWavesFFT(time, false);
}

template <class Pixel>
Handle<Texture2D> OffLineOcean::Map(Pixel pixel) const {
    if (!m_waves)
        return nullptr;
    const int n = m_waves->Size();
    const auto texture = Asset::Create<Texture2D>(n, n, TextureFormat::RGBA32, true);
    // Rows in the wave arrays are N + 1 long, and the repeated last row and column are left out so
    // the map tiles.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            texture->SetPixel(i, j, pixel(j + i * m_waves->Nplus1()));
    texture->Apply();
    return texture;
}

Handle<Texture2D> OffLineOcean::GetDisplacementMap() const {
    return Map([&](int v) {
        // Maps -4 to 0, 0 to 0.5 and 4 to 1. Needs a Tick after Init, as the vertices hold rest
        // positions until then.
        const Vector3 at = (m_waves->m_vertices[v] + Vector3::One() * 4) / 8;
        return Color(at.x, at.y, at.z, 1);
    });
}

Handle<Texture2D> OffLineOcean::GetNormalMap() const {
    return Map([&](int v) {
        const Vector3 at = m_waves->m_normals[v].Normalized() * 0.5f + Vector3::One() * 0.5f;
        return Color(at.x, at.y, at.z, 1);
    });
}

} // namespace Game::OffLineFFT
