#include "game/network/routing/ThriftMapping.h"

#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "game/core/Prelude.h"

#include <thrift/TBase.h>

#include <unordered_map>

namespace Game {
namespace {

struct Maps {
    std::unordered_map<std::int32_t, std::shared_ptr<TBase> (*)()> DictionaryID2Type;
    std::unordered_map<std::type_index, std::int32_t> DictionaryType2ID;
};

} // namespace

void ThriftMapping::RegisterMsg(std::int32_t id, std::type_index type, std::shared_ptr<TBase> (*create)()) {
    auto& [factories, ids] = NeverDestroyed<Maps>();
    if (factories.contains(id) || ids.contains(type))
        throw ArgumentError(Format("message {0} or its type is already registered", id));
    factories[id] = create;
    ids[type] = id;
}

std::shared_ptr<TBase> ThriftMapping::MsgFactory(std::int32_t id) {
    const auto& factories = NeverDestroyed<Maps>().DictionaryID2Type;
    const auto found = factories.find(id);
    return found == factories.end() ? nullptr : found->second();
}

std::int32_t ThriftMapping::GetMsgID(const TBase& message) {
    const auto& ids = NeverDestroyed<Maps>().DictionaryType2ID;
    const auto found = ids.find(typeid(message));
    return found == ids.end() ? -1 : found->second;
}

} // namespace Game
