/*
 * Describes the seven lists by field name and answers whether a name occurs in at least one of
 * them.
 */
#include "game/gameplay/signals/SignalParams.h"

namespace Game {

void SignalParams::Describe(TypeBuilder<SignalParams>& type) {
    type.Field<&SignalParams::strings>("strings")
        .Field<&SignalParams::ints>("ints")
        .Field<&SignalParams::floats>("floats")
        .Field<&SignalParams::bools>("bools")
        .Field<&SignalParams::vectors>("vectors")
        .Field<&SignalParams::objects>("objects")
        .Field<&SignalParams::colors>("colors");
}

// Stops at the first list that holds the name. A name may stand in several lists, so true does not
// tell which getter will find it.
bool SignalParams::Has(std::string_view name) const {
    return Exists(strings, name) || Exists(ints, name) || Exists(floats, name) || Exists(bools, name) ||
           Exists(vectors, name) || Exists(objects, name) || Exists(colors, name);
}

} // namespace Game
