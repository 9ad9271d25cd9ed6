/*
 * Precomputes which pairs of values each pass combines and with what twiddle factor, then replays
 * that plan over the rows and columns of five complex grids. The constructor fixes the size and
 * builds the plan, which later calls read without changing. PeformFFT splits the buffers into
 * grids, TransformLines copies lines into scratch space in batches, and Passes runs the
 * butterflies there before the result is copied back over the input. Calls share the scratch
 * space, so two transforms on one object must not overlap.
 */
#include "game/render/ocean/fft/FourierCPU.h"

#include "base/Log.h"

#include <algorithm>
#include <bit>
#include <numbers>

namespace Game::OffLineFFT {

// Sizes below 1 become 1, and others round up: 100 gives 128 and seven passes, while 64 stays as
// it is with six. Callers that size buffers themselves must use m_size, not the size they asked
// for.
FourierCPU::FourierCPU(int size) {
    const auto rounded = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(size, 1))));
    if (rounded != size)
        Log::Info("Fourier grid size must be pow2 number, changing to nearest pow2 number");
    m_size = rounded;
    m_fsize = static_cast<float>(rounded);
    m_passes = std::countr_zero(static_cast<unsigned>(rounded));
    ComputeButterflyLookupTable();
}

// Moves bit b to place m_passes - 1 - b. For a size of 8, which has three passes, 1 (001) becomes
// 4 (100) and 3 (011) becomes 6 (110).
int FourierCPU::BitReverse(int i) const {
    int reversed = 0;
    for (int bit = 0; bit < m_passes; ++bit)
        reversed |= ((i >> bit) & 1) << (m_passes - 1 - bit);
    return reversed;
}

void FourierCPU::ComputeButterflyLookupTable() {
    m_butterflyLookupTable.assign(static_cast<std::size_t>(m_size) * m_passes * 4, 0);
    m_butterflies.assign(m_passes, {});
    for (int pass = 0; pass < m_passes; ++pass) {
        // Blocks halve as their inputs double, so 2 * blocks * inputs is the size in every pass.
        // For a size of 8 the passes have 4 blocks of 1, 2 of 2 and 1 of 4; in the middle one,
        // block 1 with k = 1 pairs indices 5 and 7.
        const int blocks = 1 << (m_passes - 1 - pass), inputs = 1 << pass;
        for (int block = 0; block < blocks; ++block) {
            for (int k = 0; k < inputs; ++k) {
                const int i1 = 2 * block * inputs + k, i2 = i1 + inputs;
                // The first pass alone reads in bit-reversed order. That shuffle is what makes the
                // last pass deliver its results in natural order.
                const int source1 = pass == 0 ? BitReverse(i1) : i1;
                const int source2 = pass == 0 ? BitReverse(i2) : i2;
                // The positive angle makes this the inverse direction. For a size of 8, pass 1 and
                // k = 1 it is 2 pi * 2 / 8, a quarter turn, so the factor is i.
                const double angle = 2 * std::numbers::pi * k * blocks / m_size;
                const auto cos = static_cast<float>(std::cos(angle)),
                           sin = static_cast<float>(std::sin(angle));
                float* first = &m_butterflyLookupTable[4 * (i1 + pass * m_size)];
                float* second = &m_butterflyLookupTable[4 * (i2 + pass * m_size)];
                first[0] = second[0] = static_cast<float>(source1);
                first[1] = second[1] = static_cast<float>(source2);
                first[2] = cos;
                first[3] = sin;
                second[2] = -cos;
                second[3] = -sin;
                m_butterflies[pass].push_back({i1, i2, source1, source2, cos, sin});
            }
        }
    }
    m_scratch.assign(2 * static_cast<std::size_t>(m_size), {});
}

// Each pass along x mixes positions within a row only, and each along z within a column, so a line can go
// through all its passes in scratch space that stays in the cache, sixteen lines side by side. The sums are
// the table's, term for term: a + w·b, and a + (−w)·b as a − w·b, which is the same in floats.
int FourierCPU::PeformFFT(int startRow, Rows<Complex>& data0, Rows<ComplexPair>& data1,
                          Rows<ComplexPair>& data2) {
    if (m_passes == 0)
        return 0;
    const int row = (startRow + 1) % 2, n = m_size;
    // A ComplexPair lies in memory as four floats, x's two parts and then z's, so an offset of 2
    // reaches z. Adding a member to the pair would break both these offsets and the stride of 4
    // below.
    float* const grids[] = {
        reinterpret_cast<float*>(data0[row].data()), reinterpret_cast<float*>(data1[row].data()),
        reinterpret_cast<float*>(data1[row].data()) + 2, reinterpret_cast<float*>(data2[row].data()),
        reinterpret_cast<float*>(data2[row].data()) + 2};
    for (std::size_t grid = 0; grid < std::size(grids); ++grid) {
        const int stride = grid == 0 ? 2 : 4;
        // Rows first: neighbouring positions are one element apart and lines n apart. The second
        // call swaps the steps to run down the columns of what the first wrote back.
        TransformLines(grids[grid], stride, n, 1);
        TransformLines(grids[grid], stride, 1, n);
    }
    return row;
}

// The grid is walked in the order in which it lies in memory: rows line by line, columns position by
// position.
void FourierCPU::TransformLines(float* grid, int stride, int lineStep, int positionStep) {
    const int n = m_size;
    Lines* const in = m_scratch.data();
    const auto each = [&](int first, int count, auto visit) {
        const auto at = [&](int line, int position) {
            return grid +
                   static_cast<std::ptrdiff_t>((first + line) * lineStep + position * positionStep) * stride;
        };
        if (positionStep == 1) {
            for (int line = 0; line < count; ++line)
                for (int position = 0; position < n; ++position)
                    visit(line, position, at(line, position));
        } else {
            for (int position = 0; position < n; ++position)
                for (int line = 0; line < count; ++line)
                    visit(line, position, at(line, position));
        }
    };
    for (int first = 0; first < n; first += kLines) {
        const int count = std::min(kLines, n - first);
        // Happens just for sizes below 16, since larger powers of two divide evenly into batches.
        // Passes works on all sixteen lanes regardless, so the spare ones are cleared of what an
        // earlier batch left; they are not copied back.
        if (count < kLines)
            std::fill(in, in + n, Lines{});
        each(first, count, [&](int line, int position, const float* from) {
            in[position].real[line / kLanes][line % kLanes] = from[0];
            in[position].imaginary[line / kLanes][line % kLanes] = from[1];
        });
        // Which half holds the result depends on whether the number of passes is odd: six passes
        // for 64 end in the first half, five for 32 in the second.
        const Lines* const out = Passes();
        each(first, count, [&](int line, int position, float* to) {
            to[0] = out[position].real[line / kLanes][line % kLanes];
            to[1] = out[position].imaginary[line / kLanes][line % kLanes];
        });
    }
}

FourierCPU::Lines* FourierCPU::Passes() {
    Lines *in = m_scratch.data(), *out = in + m_size;
    for (const std::vector<Butterfly>& pass : m_butterflies) {
        for (const Butterfly& butterfly : pass) {
            // Input and output must be different halves: the first pass reads from shuffled
            // places, and writing in place would overwrite values that later butterflies still
            // need.
            const Lines &a = in[butterfly.from1], &b = in[butterfly.from2];
            Lines &sum = out[butterfly.to1], &difference = out[butterfly.to2];
            const float wr = butterfly.real, wi = butterfly.imaginary;
            for (int v = 0; v < kVectors; ++v) {
                const Lanes real = wr * b.real[v] - wi * b.imaginary[v];
                const Lanes imaginary = wr * b.imaginary[v] + wi * b.real[v];
                sum.real[v] = a.real[v] + real;
                sum.imaginary[v] = a.imaginary[v] + imaginary;
                difference.real[v] = a.real[v] - real;
                difference.imaginary[v] = a.imaginary[v] - imaginary;
            }
        }
        std::swap(in, out);
    }
    return in;
}

} // namespace Game::OffLineFFT
