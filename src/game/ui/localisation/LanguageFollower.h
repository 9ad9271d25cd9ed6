#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/events/GameEventManager.h"

namespace Game {

/// Queued when the language has changed. Scripts spell it so.
constexpr char kLanguageChanged[] = "UI_COMMOM_CHANGE_LANGUAGE";

/// A behaviour that hears of each change of language from its creation on, active or not. An override of a
/// lifecycle call also calls this one.
class LanguageFollower : public Behaviour {
protected:
    void OnCreate() override { GameEventManager::Instance()->RegisterEvent(kLanguageChanged, Handler()); }
    void OnDestroy() override { GameEventManager::Instance()->RemoveEvent(kLanguageChanged, Handler()); }

    virtual void OnLanguageChanged() = 0;

private:
    GameEventHandler Handler() { return {this, &LanguageFollower::OnEvent}; }
    void OnEvent(const Value::List&) { OnLanguageChanged(); }
};

} // namespace Game
