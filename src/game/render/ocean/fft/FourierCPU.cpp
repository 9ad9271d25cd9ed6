#include "game/render/ocean/fft/FourierCPU.h"

#include "base/Log.h"

#include <bit>
#include <numbers>
#include <tuple>

namespace Game::OffLineFFT {

FourierCPU::FourierCPU(int size) {
    const auto rounded = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(size, 1))));
    if (rounded != size)
        Log::Info("Fourier grid size must be pow2 number, changing to nearest pow2 number");
    m_size = rounded;
    m_fsize = static_cast<float>(rounded);
    m_passes = std::countr_zero(static_cast<unsigned>(rounded));
    ComputeButterflyLookupTable();
}

int FourierCPU::BitReverse(int i) const {
    int reversed = 0;
    for (int bit = 0; bit < m_passes; ++bit)
        reversed |= ((i >> bit) & 1) << (m_passes - 1 - bit);
    return reversed;
}

void FourierCPU::ComputeButterflyLookupTable() {
    m_butterflyLookupTable.assign(static_cast<std::size_t>(m_size) * m_passes * 4, 0);
    for (int pass = 0; pass < m_passes; ++pass) {
        const int blocks = 1 << (m_passes - 1 - pass), inputs = 1 << pass;
        for (int block = 0; block < blocks; ++block) {
            for (int k = 0; k < inputs; ++k) {
                const int i1 = 2 * block * inputs + k, i2 = i1 + inputs;
                const float source1 = static_cast<float>(pass == 0 ? BitReverse(i1) : i1);
                const float source2 = static_cast<float>(pass == 0 ? BitReverse(i2) : i2);
                const double angle = 2 * std::numbers::pi * k * blocks / m_size;
                const auto cos = static_cast<float>(std::cos(angle)),
                           sin = static_cast<float>(std::sin(angle));
                float* first = &m_butterflyLookupTable[4 * (i1 + pass * m_size)];
                float* second = &m_butterflyLookupTable[4 * (i2 + pass * m_size)];
                first[0] = second[0] = source1;
                first[1] = second[1] = source2;
                first[2] = cos;
                first[3] = sin;
                second[2] = -cos;
                second[3] = -sin;
            }
        }
    }
}

int FourierCPU::PeformFFT(int startRow, Rows<Complex>& data0, Rows<ComplexPair>& data1,
                          Rows<ComplexPair>& data2) const {
    const int n = m_size;
    int row = startRow, written = 0;
    const auto entry = [&](int pass, int index) {
        const float* at = &m_butterflyLookupTable[4 * (index + pass * n)];
        return std::tuple{static_cast<int>(at[0]), static_cast<int>(at[1]), Complex(at[2], at[3])};
    };
    const auto passes = [&](bool alongX) {
        for (int pass = 0; pass < m_passes; ++pass, ++row) {
            written = row % 2;
            const int read = (row + 1) % 2;
            for (int x = 0; x < n; ++x) {
                for (int y = 0; y < n; ++y) {
                    const auto [from1, from2, w] = entry(pass, alongX ? x : y);
                    const int to = x + y * n;
                    const int a = alongX ? from1 + y * n : x + from1 * n;
                    const int b = alongX ? from2 + y * n : x + from2 * n;
                    data0[written][to] = FFT(w, data0[read][a], data0[read][b]);
                    data1[written][to] = FFT(w, data1[read][a], data1[read][b]);
                    data2[written][to] = FFT(w, data2[read][a], data2[read][b]);
                }
            }
        }
    };
    passes(true);
    passes(false);
    return written;
}

} // namespace Game::OffLineFFT
