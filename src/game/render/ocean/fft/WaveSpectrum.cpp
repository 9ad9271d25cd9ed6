/*
 * Draws a random amplitude for each wave once, in the constructor, then turns those amplitudes to
 * a given time and sums them with the inverse transform. EvaluateWavesFFT fills the frequency
 * buffers, transforms them in place and writes vertices and normals through Place, so nothing
 * carries over between evaluations but the recorded extremes. The tables and output have N + 1
 * points a side while the transform's buffers have N, so each has its own index formula. The
 * evaluation leaves `done` alone; a caller that shares the output between threads must set it.
 */
#include "game/render/ocean/fft/WaveSpectrum.h"

#include "base/text/Format.h"

#include <bit>
#include <numbers>

namespace Game::OffLineFFT {
namespace {

/// Frequencies are whole multiples of this, so the waves repeat.
constexpr float kBaseFrequency = static_cast<float>(2 * std::numbers::pi / WaveSpectrum::kRepeatSeconds);
constexpr Complex kI{0, 1};

// Called while the members are being initialised, so a bad size throws before FourierCPU could
// round it up and disagree with buffers sized from the settings.
int Checked(int n) {
    if (n < 2 || !std::has_single_bit(static_cast<unsigned>(n)))
        throw ArgumentError(Format("an ocean's grid size must be a power of two from 2, not {0}", n));
    return n;
}

} // namespace

WaveSpectrum::WaveSpectrum(const WaveSettings& settings)
    : m_settings(settings), m_fourier(Checked(settings.N)) {
    const int n = Size(), n1 = Nplus1();
    // Without wind the direction is zero, which makes every Phillips value 0 and the sea flat.
    m_windDirection = settings.windSpeed.Magnitude() > 0.00001f ? settings.windSpeed.Normalized() : Vector2();
    for (int row = 0; row < 2; ++row) {
        m_heightBuffer[row].assign(n * n, {});
        m_slopeBuffer[row].assign(n * n, {});
        m_displacementBuffer[row].assign(n * n, {});
    }
    m_dispersionTable.resize(n1 * n1);
    m_spectrum.resize(n1 * n1);
    m_spectrum_conj.resize(n1 * n1);
    m_position.resize(n1 * n1);
    for (int m = 0; m <= n; ++m) {
        for (int k = 0; k <= n; ++k) {
            const int index = m * n1 + k;
            m_dispersionTable[index] = Dispersion(k, m);
            // Each call draws from m_random, so changing the order of these loops or calls changes
            // the waves that given settings produce.
            m_spectrum[index] = GetSpectrum(k, m);
            m_spectrum_conj[index] = std::conj(GetSpectrum(-k, -m));
            m_position[index] = {settings.length * k / n, 0, settings.length * m / n};
        }
    }
    m_vertices = m_position;
    m_normals.assign(n1 * n1, Vector3::Up());
}

// The zero wave sits at index N/2, not at 0. With N and length both 64, the components run from
// -pi at index 0 through 0 at index 32 to about 3.04 at index 63.
Vector2 WaveSpectrum::WaveVector(int n, int m) const {
    const float scale = std::numbers::pi_v<float> / m_settings.length;
    return {scale * (2 * n - Size()), scale * (2 * m - Size())};
}

float WaveSpectrum::Dispersion(int n, int m) const {
    const float w = std::sqrt(GRAVITY * WaveVector(n, m).Magnitude());
    // Rounds down to a whole multiple, so every wave is back at its starting phase when the period
    // ends. A wave vector of length pi gives about 5.551, or 176.7 steps, and is kept as 176
    // steps, about 5.529.
    return std::floor(w / kBaseFrequency) * kBaseFrequency;
}

float WaveSpectrum::PhillipsSpectrum(int n, int m) const {
    const Vector2 k = WaveVector(n, m);
    const float length = k.Magnitude();
    // The zero wave would divide by zero below.
    if (length < 0.000001f)
        return 0;
    const float length2 = length * length, length4 = length2 * length2;
    const Vector2 direction = length > 0.00001f ? k / length : Vector2();
    const float lw = m_settings.windSpeed.SqrMagnitude() / GRAVITY;
    const float along = Vector2::Dot(direction, m_windDirection);
    // Waves running across the wind fade out. The power is even, so those running against the wind
    // are as strong as those running with it.
    const float along6 = along * along * along * along * along * along;
    const float damping = 0.001f;
    // The first exponential suppresses waves much longer than lw, about 209 for a wind of (32,
    // 32); the last one suppresses those much shorter than a thousandth of it.
    return m_settings.waveAmp * std::exp(-1 / (length2 * lw * lw)) / length4 * along6 *
           std::exp(-length2 * lw * lw * damping * damping);
}

Complex WaveSpectrum::GaussianRandomVariable() {
    float x1 = 0, x2 = 0, w = 0;
    // The polar method: points outside the unit circle are drawn again, and so is the centre,
    // where the logarithm has no finite value. The two parts returned are independent normal
    // values.
    do {
        x1 = 2 * m_random.Unit() - 1;
        x2 = 2 * m_random.Unit() - 1;
        w = x1 * x1 + x2 * x2;
    } while (w <= 0 || w >= 1);
    const float scale = std::sqrt(-2 * std::log(w) / w);
    return {x1 * scale, x2 * scale};
}

Complex WaveSpectrum::GetSpectrum(int n, int m) {
    return GaussianRandomVariable() * std::sqrt(PhillipsSpectrum(n, m) / 2);
}

Complex WaveSpectrum::InitSpectrum(float t, int n, int m) const {
    const int index = m * Nplus1() + n;
    const float omega = m_dispersionTable[index] * t;
    const Complex turn(std::cos(omega), std::sin(omega));
    return m_spectrum[index] * turn + m_spectrum_conj[index] * std::conj(turn);
}

void WaveSpectrum::EvaluateWavesFFT(double seconds, bool fromRest) {
    // fmod keeps the sign of its input, hence the correction: 450 seconds becomes 50, and -10
    // becomes 190.
    double within = std::fmod(seconds, kRepeatSeconds);
    if (within < 0)
        within += kRepeatSeconds;
    const auto t = static_cast<float>(within);
    const int n = Size();
    for (int m = 0; m < n; ++m) {
        for (int k = 0; k < n; ++k) {
            const int index = m * n + k;
            const Vector2 wave = WaveVector(k, m);
            const float length = wave.Magnitude();
            const Complex h = InitSpectrum(t, k, m);
            // Row 1 is the one PeformFFT reads when its start row is 0. It is refilled each time
            // because the transform overwrites it.
            m_heightBuffer[1][index] = h;
            // Multiplying by i times the wave vector differentiates the height along x and z.
            m_slopeBuffer[1][index] = {kI * wave.x * h, kI * wave.y * h};
            m_displacementBuffer[1][index] =
                length < 0.000001f ? ComplexPair{}
                                   : ComplexPair{-kI * (wave.x / length) * h, -kI * (wave.y / length) * h};
        }
    }
    const int row = m_fourier.PeformFFT(0, m_heightBuffer, m_slopeBuffer, m_displacementBuffer);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The frequencies start at -N/2 while the transform counts from 0. That shift of half
            // a grid shows up as a factor of -1 at points where i + j is odd.
            const float sign = (i + j) % 2 == 0 ? 1.0f : -1.0f;
            const int a = j + i * n, v = j + i * Nplus1();
            const float y = sign * m_heightBuffer[row][a].real();
            const float dx = -sign * m_displacementBuffer[row][a].x.real();
            const float dz = -sign * m_displacementBuffer[row][a].z.real();
            Vector3 normal(-sign * m_slopeBuffer[row][a].x.real(), 1, -sign * m_slopeBuffer[row][a].z.real());
            normal = normal.Magnitude() > 0.00001f ? normal.Normalized() : Vector3();
            Place(v, y, dx, dz, normal, fromRest);
            if (fromRest) {
                Extend(MinY, MaxY, y);
                Extend(MinX, MaxX, dx);
                Extend(MinZ, MaxZ, dz);
            }
            // The far row and column repeat the near ones, so that neighbouring tiles meet.
            if (j == 0)
                Place(v + n, y, dx, dz, normal, fromRest);
            if (i == 0)
                Place(v + n * Nplus1(), y, dx, dz, normal, fromRest);
            // The near corner fills all four corners: for N = 64, vertex 0 is repeated at 64, 4160
            // and 4224. Each copy adds the same displacement to its own rest position.
            if (i == 0 && j == 0)
                Place(v + n * Nplus1() + n, y, dx, dz, normal, fromRest);
        }
    }
}

void WaveSpectrum::Place(int v, float y, float dx, float dz, Vector3 normal, bool fromRest) {
    const Vector3 rest = fromRest ? m_position[v] : Vector3();
    m_vertices[v] = {rest.x + dx, y, rest.z + dz};
    m_normals[v] = normal;
}

// The load and the store are separate steps, so this holds for one writing thread at a time, while
// others may read. The extremes start at 0, so a low is never above 0 nor a high below it.
void WaveSpectrum::Extend(std::atomic<float>& low, std::atomic<float>& high, float value) {
    if (value < low.load())
        low.store(value);
    if (value > high.load())
        high.store(value);
}

} // namespace Game::OffLineFFT
