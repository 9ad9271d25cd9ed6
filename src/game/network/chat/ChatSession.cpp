#include "game/network/chat/ChatSession.h"

#include "game/network/NetworkManager.h"
#include "game/network/chat/ChatMessages.h"

namespace Game {

ChatThriftReceiver::ChatThriftReceiver() : ThriftReceiver({ChatMsgID::SC_LOGIN, ChatMsgID::SC_PING}) {}

std::shared_ptr<ChatSession> ChatSession::Instance() {
    static const auto instance = NetworkManager::CreateSession<ChatSession>();
    return instance;
}

ChatSession::ChatSession() {
    RegisterSender<ChatThriftSender>();
    RegisterReceiver<ChatThriftReceiver>();
    RegisterSender<LuaThriftSender>();
    RegisterReceiver<LuaThriftReceiver>();
}

} // namespace Game
