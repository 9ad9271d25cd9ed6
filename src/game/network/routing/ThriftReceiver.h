#pragma once

#include "game/network/routing/ThriftMapping.h"
#include "game/network/routing/TypedReceiver.h"

#include <set>

namespace Game {

/// Claims the frames on its white list and decodes each into the struct that ThriftMapping names.
class ThriftReceiver : public TypedReceiver<std::shared_ptr<TBase>> {
public:
    explicit ThriftReceiver(std::set<std::int32_t> whiteList = {}) : msgIDWhiteList(std::move(whiteList)) {}

    const std::set<std::int32_t> msgIDWhiteList;

protected:
    bool OnReceive(std::int32_t msgID, std::int32_t msgBodyLength, IBufferReader& reader,
                   bool compressed) override;
};

} // namespace Game
