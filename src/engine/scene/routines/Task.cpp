#include "engine/scene/routines/Task.h"

#include "base/NeverDestroyed.h"

namespace Engine {
namespace {

// Jobs block on disks and servers as often as they compute, so there may be more threads than cores.
struct State {
    ThreadPool workers{16};
};

} // namespace

ThreadPool& Workers() {
    return NeverDestroyed<State>().workers;
}

} // namespace Engine
