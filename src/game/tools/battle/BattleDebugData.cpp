#include "game/tools/battle/BattleDebugData.h"

#include "game/battle/CBattle.h"

namespace Game::Tools::BattleDebugger {
namespace {

Tether::LuaTable TableEntry(const Tether::LuaTable& table, const char* key) {
    const auto entry = table.Get(key).Unbox<Tether::LuaTable>();
    if (!entry)
        throw CastError(std::string("the battle's \"") + key + "\" is no table");
    return *entry;
}

} // namespace

void BattleDebugData::Init(const Tether::LuaTable& luabattle) {
    _luabattle = luabattle;
    isLuaBattle = true;
}

void BattleDebugData::Init(std::shared_ptr<CBattle> battle) {
    _battle = std::move(battle);
    isLuaBattle = false;
}

void BattleDebugData::RecordFrame(const INotification& noti) {
    if (finished)
        return;
    const auto& [tick, text] = noti.Values<std::int64_t, std::string>();
    framesBuffer.push_back({.tick = tick, .fishdata = ReadFish()});
}

FishData BattleDebugData::ReadFish() const {
    if (isLuaBattle) {
        if (!_luabattle)
            throw StateError("the recorder has no script battle");
        return FishData::Create(TableEntry(TableEntry(_luabattle, "context"), "currentFishObj"));
    }
    if (!_battle)
        throw StateError("the recorder has no battle");
    const auto& fish = _battle->GetContext().currentFishObj;
    if (!fish)
        throw StateError("the battle has no fish");
    return FishData::Create(*fish);
}

const FrameData* BattleDebugData::GetFrame(int offset) const {
    const auto index = static_cast<std::int64_t>(framesBuffer.size()) - offset;
    if (index < 0 || index >= static_cast<std::int64_t>(framesBuffer.size()))
        return nullptr;
    return &framesBuffer[static_cast<std::size_t>(index)];
}

void BattleDebugData::Clear() {
    for (FrameData& frame : framesBuffer)
        frame.Release();
    framesBuffer.clear();
    finished = false;
}

} // namespace Game::Tools::BattleDebugger
