#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>

namespace apache::thrift {
class TBase;
}

namespace Game {

using apache::thrift::TBase;

/// Which Thrift struct travels under which message id. Filled before the first session connects; from then on
/// any thread may read it.
class ThriftMapping {
public:
    ThriftMapping() = delete;

    /// Throws ArgumentError when the id or the type is already registered.
    template <class Message>
    static void RegisterMsg(std::int32_t id) {
        RegisterMsg(id, typeid(Message),
                    []() -> std::shared_ptr<TBase> { return std::make_shared<Message>(); });
    }

    /// A new, empty struct, or none for an unknown id.
    static std::shared_ptr<TBase> MsgFactory(std::int32_t id);

    /// -1 for an unknown type.
    static std::int32_t GetMsgID(const TBase& message);

private:
    static void RegisterMsg(std::int32_t id, std::type_index type, std::shared_ptr<TBase> (*create)());
};

} // namespace Game
