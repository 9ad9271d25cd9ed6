#pragma once

namespace Game::NetMsgRegisterHelper {

/// Enters the chat messages into ThriftMapping. NetworkManager calls it once, before any session can connect.
void RegisterAllMsg();

} // namespace Game::NetMsgRegisterHelper
