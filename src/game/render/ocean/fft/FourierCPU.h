#pragma once

#include "game/core/Prelude.h"

#include <array>
#include <complex>
#include <vector>

namespace Game::OffLineFFT {

using Complex = std::complex<float>;

/// Two complex numbers transformed side by side, such as the slopes or displacements along x and z.
struct ComplexPair {
    Complex x, z;
};

/// Two rows of an N × N grid, which the passes of a transform write in turn.
template <class T>
using Rows = std::array<std::vector<T>, 2>;

/// A radix-2 inverse transform over square grids, without the 1/N normalisation, through a precomputed
/// butterfly table. Any thread, one transform at a time.
class FourierCPU {
public:
    /// A size that is not a power of two is raised to the next one, with a log message.
    explicit FourierCPU(int size);

    /// `i` with its lowest log₂ N bits reversed.
    int BitReverse(int i) const;
    static Complex FFT(Complex w, Complex a, Complex b) { return a + w * b; }
    static ComplexPair FFT(Complex w, const ComplexPair& a, const ComplexPair& b) {
        return {FFT(w, a.x, b.x), FFT(w, a.z, b.z)};
    }

    /// Transforms the three grids along x and then along z, starting by writing the row `startRow` mod 2,
    /// and answers the row that holds the result.
    int PeformFFT(int startRow, Rows<Complex>& data0, Rows<ComplexPair>& data1,
                  Rows<ComplexPair>& data2) const;

    int m_size = 0;
    float m_fsize = 0;
    int m_passes = 0;
    /// For each pass and index: the two source indices and the twiddle factor's real and imaginary parts.
    std::vector<float> m_butterflyLookupTable;

private:
    void ComputeButterflyLookupTable();
};

} // namespace Game::OffLineFFT
