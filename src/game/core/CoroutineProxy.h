#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Runs routines for code that has no behaviour of its own:
/// `CoroutineProxy::Instance()->StartRoutine(Load())`.
class CoroutineProxy final : public Behaviour {
public:
    /// The one proxy, which outlives scenes and is made anew if it was destroyed. Main thread only.
    static Handle<CoroutineProxy> Instance();
};

} // namespace Game
