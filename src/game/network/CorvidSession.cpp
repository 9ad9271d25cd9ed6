/*
 * The first call to Instance creates the session through NetworkManager and later calls share it;
 * the constructor gives it both sender and receiver pairs.
 */
#include "game/network/CorvidSession.h"

#include "game/network/NetworkManager.h"

namespace Game {

std::shared_ptr<CorvidSession> CorvidSession::Instance() {
    static const auto instance = NetworkManager::CreateSession<CorvidSession>();
    return instance;
}

CorvidSession::CorvidSession() {
    RegisterSender<ThriftSender>();
    RegisterSender<LuaThriftSender>();
    RegisterReceiver<ThriftReceiver>();
    RegisterReceiver<LuaThriftReceiver>();
}

} // namespace Game
