/*
 * Holds the set of callback shapes that DelegateTable lists, against which the factory's templates
 * check a signature before they make a delegate.
 */
#include "game/bindings/DelegateFactory.h"

#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "game/bindings/DelegateTable.h"

namespace Game {
namespace {

struct RegisteredShapes : std::set<std::string_view> {};

} // namespace

void DelegateFactory::Init() {
    // A set drops duplicates, so rows of one shape and a repeated Init change nothing.
    for (const DelegateRow& row : DelegateTable())
        NeverDestroyed<RegisteredShapes>().insert(row.shape);
}

void DelegateFactory::CheckRegistered(std::string_view shape, const std::type_info& type) {
    if (!NeverDestroyed<RegisteredShapes>().contains(shape))
        throw Tether::LuaException(Format("Delegate {0} not register", Tether::Type::Of(type).fullName));
}

} // namespace Game
