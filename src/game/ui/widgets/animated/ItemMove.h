#pragma once

#include "base/Delegate.h"
#include "engine/math/Random.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Flies its object from one object's place to another's over a time, along an arc bent about a centre
/// that lies a random distance of up to 100 × r units off the middle in y; r = 0 arcs about the origin.
class ItemMove : public Behaviour {
public:
    static void Describe(TypeBuilder<ItemMove>& type);

    /// Callers pass r >= 0.
    void Move(const Handle<SceneObject>& start, const Handle<SceneObject>& end, float time, Action callBack,
              int r);

    Vector3 startPos, endPos;
    float longTime = 1;
    int R = 0;
    Action callBack;
    Vector3 centerPos;
    Vector3 deltaDis;

private:
    void OnUpdate() override;

    bool canRun = false;
    Random random{Random::Shared().Next()};
    float t = 0;
};

} // namespace Game
