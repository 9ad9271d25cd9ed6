#pragma once

#include "base/Delegate.h"
#include "game/gameplay/touch/ColliderTap.h"

namespace Game {

/// Tells of taps on its collider: calls `onClick`, then sends the game event `ClickMessage`, when there is
/// one, before the tap's notification returns.
class TouchClick final : public ColliderTap {
public:
    static void Describe(TypeBuilder<TouchClick>& type);

    Delegate<void(Handle<TouchClick>)> onClick;
    /// Empty sends nothing.
    std::string ClickMessage;
    /// Logs "Click Collider" for each tap.
    bool EnableLog = false;

private:
    void OnTapped() override;
};

} // namespace Game
