/*
 * Runs one of two network tests, picked by the session type when the object starts. The native one
 * connects the session that the constructor made, and the other starts the script host and ticks
 * it. The network manager is ticked in both cases and told when the application quits.
 */
#include "game/tools/harness/NetEntry.h"

#include "engine/scene/types/RegisterType.h"
#include "game/network/NetworkManager.h"
#include "game/network/http/HttpManager.h"
#include "game/network/routing/ThriftSession.h"
#include "game/script/harness/TestLuaScriptMgr.h"

namespace Game::Tools {
namespace {

const RegisterType<NetEntry, Behaviour> registered("Corvid.Network.Test.NetEntry");

} // namespace

void NetEntry::Describe(TypeBuilder<NetEntry>& type) {
    type.Field<&NetEntry::Address>("Address").Field<&NetEntry::Port>("Port").Field<&NetEntry::sessionType>(
        "sessionType");
}

// The session is made whatever the type, but only InitNativeSession connects it.
NetEntry::NetEntry() : nativeSession(NetworkManager::CreateSession<ThriftSession>()) {}

void NetEntry::OnStart() {
    httpManager = HttpManager::Instance();
    if (sessionType == SessionType::LUA)
        InitLuaSession();
    else
        InitNativeSession();
}

void NetEntry::OnUpdate() {
    // The type is read again each frame, so it should stay as it was in OnStart, which initialises
    // the script host only for LUA.
    if (sessionType == SessionType::LUA)
        TestLuaScriptMgr::Instance().Tick();
    NetworkManager::Tick();
}

void NetEntry::OnLateUpdate() {
    if (sessionType == SessionType::LUA)
        TestLuaScriptMgr::Instance().LateTick();
}

void NetEntry::OnApplicationQuit() {
    NetworkManager::OnApplicationQuit();
}

void NetEntry::InitLuaSession() {
    TestLuaScriptMgr::Instance().Init();
}

void NetEntry::InitNativeSession() {
    nativeSession->Connect(Address, Port);
}

} // namespace Game::Tools
