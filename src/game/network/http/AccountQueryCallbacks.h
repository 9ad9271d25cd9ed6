/*
 * Two account queries share one way of reporting: the base class handles the answer or the error
 * and sends the event, while a subclass supplies the event key and the parser.
 */
#pragma once

#include "game/network/http/IHttpDownloadCallback.h"

namespace Game {

/// Turns an answer of the account backend into a queued game event: (true, record or null) or (false, null,
/// message).
class AccountQueryCallback : public IHttpDownloadCallback {
public:
    void OnEndGetResponse(HttpStream& response) final;
    void OnError(const Value& param, const std::exception& error) final;

    // OnEndGetResponse has already read the stream to its end, so these later download steps have
    // nothing left to do.
    void OnPrepare(std::int64_t, FileStream*, const Value&) final {}
    void OnProcess(std::string_view, const Value&) final {}
    void OnComplate(const Value&) final {}

protected:
    explicit AccountQueryCallback(std::string eventKey) : m_eventKey(std::move(eventKey)) {}

private:
    // Null is a valid result for an empty answer; an exception leads to the failure event.
    virtual Value ReadRecord(std::string_view text) = 0;

    const std::string m_eventKey;
};

class QueryLoginServerCallback final : public AccountQueryCallback {
public:
    QueryLoginServerCallback() : AccountQueryCallback("CALLBACK_QUARY_LOGIN_SERVER") {}

private:
    Value ReadRecord(std::string_view text) override;
};

class AutoRegisterSDKCallback final : public AccountQueryCallback {
public:
    AutoRegisterSDKCallback() : AccountQueryCallback("CALLBACK_AUTO_REGISTER_SDK") {}

private:
    Value ReadRecord(std::string_view text) override;
};

} // namespace Game
