#pragma once

#include "game/network/chat/ChatMessages.h"
#include "game/network/routing/ThriftMapping.h"

namespace Game {

class IChatMsgListener {
public:
    virtual ~IChatMsgListener() = default;
    virtual void Invoke(const TBase& message) = 0;
};

/// Handles the chat server's messages of one type.
template <class Message>
class CChatMsgListener : public IChatMsgListener {
public:
    void Invoke(const TBase& message) final { OnInvoke(dynamic_cast<const Message&>(message)); }

protected:
    virtual void OnInvoke(const Message& message) = 0;
};

/// Tells the scripts, by the game event "CHATMSG_SCChatLoginMsg" (code, text), and then the connecting state.
class SCChatLoginMsgListener : public CChatMsgListener<SCChatLoginMsg> {
protected:
    void OnInvoke(const SCChatLoginMsg& message) override;
};

/// Tells the online state.
class SCChatPingMsgListener : public CChatMsgListener<SCChatPingMsg> {
protected:
    void OnInvoke(const SCChatPingMsg& message) override;
};

namespace CChatMsgListenerFactory {

/// The one listener of its type.
template <std::derived_from<IChatMsgListener> Listener>
Listener& CreateListener() {
    static Listener listener;
    return listener;
}

} // namespace CChatMsgListenerFactory

} // namespace Game
