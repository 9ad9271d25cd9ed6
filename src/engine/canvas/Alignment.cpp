/*
 * Pairs each alignment with its text name explicitly, so the names do not depend on the numeric
 * values that SharesBefore divides into columns and rows.
 */
#include "engine/canvas/Alignment.h"

#include "engine/scene/types/Codec.h"

namespace Engine::UI {

std::vector<EnumName> EnumNames(Alignment) {
    using enum Alignment;
    return {{"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
            {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
            {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight}};
}

} // namespace Engine::UI
