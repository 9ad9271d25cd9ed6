#include "engine/host/Frame.h"
#include "engine/scene/Behaviour.h"
#include "support/Report.h"

using namespace Engine;

// Not in an unnamed namespace, where the compiler could turn the baseline's virtual calls into direct ones.
struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};

struct PlainCounter : Plain {
    [[gnu::noipa]] void Update() override { ++count; }
    int count = 0;
};

struct Counter : Behaviour {
    void OnUpdate() override { ++count; }
    int count = 0;
};

namespace {

void RunFrame() {
    Frame::Run(1.0 / 60);
}

void AddCounters(int count) {
    for (int i = 0; i < count; ++i)
        SceneObject::Create("counter")->AddComponent<Counter>();
}

std::vector<std::unique_ptr<Plain>> MakePlain(int count) {
    std::vector<std::unique_ptr<Plain>> plain;
    for (int i = 0; i < count; ++i)
        plain.push_back(std::make_unique<PlainCounter>());
    return plain;
}

// One copy, at one alignment, for both sizes: the loop is short enough that where it lies moves its time.
[[gnu::noinline, gnu::aligned(64)]] void RunLoop(const std::vector<std::unique_ptr<Plain>>& plain) {
    for (const auto& object : plain)
        object->Update();
}

} // namespace

int main() {
    const auto plain = MakePlain(10'000);
    const auto manyPlain = MakePlain(100'000);

    AddCounters(10'000);
    const double small = Bench::SecondsPerCall(RunFrame);
    Bench::AtMost(3, "Frame of 10,000 behaviours / loop of virtual calls", small,
                  Bench::SecondsPerCall([&] { RunLoop(plain); }));
    Bench::Limit(0, "Idle frame", Bench::AllocationsIn(RunFrame), "allocations");
    AddCounters(90'000);
    Bench::AtMost(12, "Frame of 100,000 behaviours / of 10,000", Bench::SecondsPerCall(RunFrame), small);
    Bench::AtMostInTurns(1.5, "Frame of 100,000 behaviours / loop of virtual calls over 100,000", RunFrame,
                         [&] { RunLoop(manyPlain); });
}
