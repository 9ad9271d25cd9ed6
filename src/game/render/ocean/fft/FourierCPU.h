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
/// butterfly table. Any thread, one transform at a time: it works in scratch space of its own.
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

    /// Transforms the three grids along x and then along z, in passes that start by writing the row
    /// `startRow` mod 2 and read the other. Answers the row that holds the result, which is also the row
    /// read first; the other row is left as it was.
    int PeformFFT(int startRow, Rows<Complex>& data0, Rows<ComplexPair>& data1, Rows<ComplexPair>& data2);

    int m_size = 0;
    float m_fsize = 0;
    int m_passes = 0;
    /// For each pass and index: the two source indices and the twiddle factor's real and imaginary parts.
    std::vector<float> m_butterflyLookupTable;

private:
    /// The two outputs of one entry of the table that share their sources: the second takes the negated
    /// twiddle factor, so that one product serves both.
    struct Butterfly {
        int to1, to2, from1, from2;
        float real, imaginary;
    };
    /// Sixteen lines of a grid transformed side by side, at one position along them: real and imaginary
    /// parts apart, four lines to a vector.
    using Lanes = float __attribute__((vector_size(16)));
    static constexpr int kLanes = 4, kVectors = 4, kLines = kLanes * kVectors;
    struct Lines {
        Lanes real[kVectors], imaginary[kVectors];
    };

    void ComputeButterflyLookupTable();
    /// Transforms every line of one grid of complex numbers, `stride` floats apart, whose element at
    /// (line, position) is at line · lineStep + position · positionStep.
    void TransformLines(float* grid, int stride, int lineStep, int positionStep);
    /// Runs every pass over the scratch space and answers the half that holds the result.
    Lines* Passes();

    /// For each pass, each butterfly once.
    std::vector<std::vector<Butterfly>> m_butterflies;
    /// Two halves of N positions, which the passes write in turn.
    std::vector<Lines> m_scratch;
};

} // namespace Game::OffLineFFT
