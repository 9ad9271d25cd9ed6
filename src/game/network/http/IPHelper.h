#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Finds the device's public address and its country, starting as soon as it is created. It has one request
/// under way at most; a new one replaces it. Failures are logged.
class IPHelper : public Behaviour {
public:
    /// Asks the echo service for the address, then posts that to the information service.
    void GetISOCode(std::string echoUrl, std::string infoUrl);
    void Post(std::string url, std::int32_t appId, std::string ip);
    void Post(std::string url, std::string json);
    /// Takes the information service's answer; one that is no JSON changes nothing.
    static void KeepAnswer(const std::string& text);

    /// The last one created.
    static inline Handle<IPHelper> Instance;

    /// The two services. One that is empty when a helper is created is read from the service settings.
    static inline std::string GetIp;
    static inline std::string Ip2Code;
    static inline std::int32_t APPID = 10350;

    static inline std::string currentIp;
    /// The information service's last answer, and the country code in it.
    static inline std::string requestText;
    static inline std::string iSOCode;

protected:
    void OnCreate() override;

private:
    void Run(Routine request);
    static Routine LookUp(std::string echoUrl, std::string infoUrl);

    RoutineHandle m_running;
};

} // namespace Game
