/*
 * Keeps one process-wide map from type names to the functions that read them. RegisterDStruct
 * fills it and ReadNamedDStruct consults it, so a type has to be registered before an item that
 * names it is read.
 */
#include "game/datapool/records/CDataPoolHelper.h"

#include "base/NeverDestroyed.h"

#include <map>

namespace Game::CDataPoolHelper {
namespace {

struct DStructTypes {
    std::map<std::string, DStructReader> readers;
};

} // namespace

void RegisterDStruct(std::string name, DStructReader reader) {
    // Registering a name again replaces its earlier reader.
    NeverDestroyed<DStructTypes>().readers.insert_or_assign(std::move(name), reader);
}

std::shared_ptr<IDataPoolDStruct> ReadNamedDStruct(const DataPoolVariable& item) {
    const std::string name = GetAttributeStr(item, "type");
    const auto& readers = NeverDestroyed<DStructTypes>().readers;
    const auto found = readers.find(name);
    if (found == readers.end())
        throw RangeError(Format("\"{0}\" is not the name of a nested-structure type", name));
    return found->second(item);
}

} // namespace Game::CDataPoolHelper
