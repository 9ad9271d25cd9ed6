/*
 * Drives a state machine whose states write each call into a list owned by the test. The list
 * gives the exact order of enter, exit, forwarded calls and disposal, also when a state changes or
 * disposes the machine from inside its own callback.
 */
#include "game/core/states/StateMachine.h"
#include "base/text/Format.h"
#include "game/core/CTuple.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class NotingState : public State {
public:
    NotingState(StateMachine& machine, const TuplePtr& params)
        : State(machine, params), m_name(CTuple<std::string>::From(params).t1()) {}

    std::string_view Name() const override { return m_name; }
    void Dispose() override { Note("dispose"); }
    void Enter(const TuplePtr& params, std::string_view previous) override {
        Note(Format("enter({0})", previous));
        // Parameters make the state move on at once to the state they name, so one change runs
        // inside another.
        if (params)
            m_machine.ChangeState(params->Item(0).AsString());
    }
    void Exit(std::string_view next) override { Note(Format("exit({0})", next)); }
    void Update(float) override { Note("update"); }
    void FixedTick(float) override { Note("fixed"); }
    void LateUpdate(float) override { Note("late"); }
    void OnEvent(std::string_view name, const TuplePtr&) override {
        if (name == "quit")
            m_machine.Dispose();
        // Runs after the machine may have been disposed, so the state has to outlive the call that
        // ended it.
        Note(std::string(name));
    }

private:
    void Note(const std::string& call) { m_machine.owner<Calls>().push_back(m_name + "." + call); }

    std::string m_name;
};

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        Add("a");
        Add("b");
    }

    void Add(std::string name) { machine.AddState<NotingState>(CTuple<std::string>::Create(name)); }

    // Stands before the machine, which keeps its address, and is therefore destroyed after it.
    Calls calls;
    StateMachine machine{&calls};
};

TEST_F(StateMachineTest, ForwardsToTheCurrentStateUntilOneDisposesIt) {
    // No state is current yet, so this reaches nobody.
    machine.Update(1);
    machine.ChangeState("a");
    machine.Update(1);
    // The last argument forces the state to be left and entered again; without it, a change to the
    // current state is refused.
    machine.ChangeState("a", nullptr, true);
    machine.FixedTick(1);
    machine.ChangeState("b");
    machine.LateUpdate(1);
    machine.NotifyEvent("quit");
    EXPECT_THAT(calls, ElementsAre("a.enter()", "a.update", "a.exit(a)", "a.enter(a)", "a.fixed", "a.exit(b)",
                                   "b.enter(a)", "b.late", "b.exit()", "a.dispose", "b.dispose", "b.quit"));
    EXPECT_EQ(machine.currStateName(), "");
    EXPECT_FALSE(machine.FindState("a"));
}

TEST_F(StateMachineTest, ClosesTheParametersOnlyOfAChangeThatHappens) {
    const auto onward = CTuple<std::string>::Create("b");
    // Entering a with these parameters leads straight on to b, and afterwards they are closed.
    machine.ChangeState("a", onward);
    EXPECT_EQ(machine.currStateName(), "b");
    EXPECT_FALSE(onward->isValid());

    const auto refused = CTuple<std::string>::Create("a");
    // Neither the current state nor an unknown one can be changed to, so the parameters stay open
    // for the caller.
    machine.ChangeState("b", refused);
    machine.ChangeState("nowhere", refused);
    EXPECT_EQ(machine.currStateName(), "b");
    EXPECT_TRUE(refused->isValid());
}

TEST_F(StateMachineTest, ReportsDuplicateUnknownAndCurrentStates) {
    Testing::LogCapture log;
    machine.ChangeState("a");
    // A duplicate name throws, while the mistakes below are only logged.
    EXPECT_THROW(Add("a"), ArgumentError);
    machine.RemoveState("a");
    machine.RemoveState("b");
    machine.RemoveState("b");
    machine.ChangeState("b");
    EXPECT_THAT(log.Errors(),
                ElementsAre("StateMachine->RemoveState can't remove current state : a",
                            "StateMachine->RemoveState can't find state : b", "Can't find state : b"));
    // Neither the refused duplicate nor the removed b had its Dispose called, and b was never
    // entered.
    EXPECT_THAT(calls, ElementsAre("a.enter()"));
}

} // namespace
} // namespace Game
