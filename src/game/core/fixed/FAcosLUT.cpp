#include "game/core/fixed/FAcosLUT.h"

#include "base/Numeric.h"

namespace Game {

// No entry lies within 0.0004 of a rounding tie, so any maths library gives the same table.
const FAcosLUT::Table& FAcosLUT::table() {
    static const Table table = [] {
        Table angles{};
        for (int step = 0; step <= COUNT; ++step)
            angles[step] = Base::RoundToInt(std::acos(double(step - HALF_COUNT) / HALF_COUNT) * FACTOR);
        return angles;
    }();
    return table;
}

} // namespace Game
