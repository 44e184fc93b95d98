/*
 * Runs a state machine keyed by strings through nested, forced, queued and failing changes, and
 * compares the order of events with an expected trace. The fixture notes -X on leaving X, +X on
 * entering it and XY once the change from X to Y is announced. Tests add handlers that ask for
 * further changes while one is still running.
 */
#include <gtest/gtest.h>

#include "framework/StateMachine.h"

namespace Quondel::PX {
namespace {

enum class Command { Go };

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        for (const std::string state : {"A", "B", "C", "D"}) {
            machine.OnEnter(state, Note("+" + state)).OnExit(state, Note("-" + state));
        }
        machine.OnStateChanged.Add(
            [this](const std::string& from, const std::string& to) { trace += from + to + " "; });
    }

    Action Note(std::string text) {
        return [this, text] { trace += text + " "; };
    }

    std::string trace;
    StateMachine<std::string, Command> machine{"A"};
};

TEST_F(StateMachineTest, ChangesRequestedDuringAChangeWaitTheirTurn) {
    // B is requested while A is being left, yet D is entered and announced first. The request for
    // C likewise waits until DB is out.
    machine.OnExit("A", [this] { machine.SetState("B"); }).OnEnter("B", [this] { machine.SetState("C"); });
    machine.SetState("D");
    EXPECT_EQ(trace, "-A +D AD -D +B DB -B +C BC ");
}

TEST_F(StateMachineTest, AForcedChangeDropsTheQueueAndEndsTheWaiting) {
    machine.OnEnter("B", [this] {
        machine.SetState("A");
        // Discards the waiting A and enters C on the spot. The request for D then runs at once
        // too, so the outer change announces AB last.
        machine.ForceState("C");
        machine.SetState("D");
    });
    machine.SetState("B");
    EXPECT_EQ(trace, "-A +B -B +C BC -C +D CD AB ");
}

TEST_F(StateMachineTest, ReenteringAStateRestartsItsTime) {
    machine.OnUpdateFrame(0.25f);
    machine.FixedUpdate(1);
    machine.OnUpdateFrame(0.25f);
    // Only queued: it runs after the next SetState, as Aunknown behind AA, and leaves no + note
    // because no handler is registered for that name.
    machine.EnqueueNextState("unknown");
    EXPECT_EQ(machine.StateTime(), 0.5f);
    machine.OnEnter("A", [this] { EXPECT_EQ(machine.PreStateTime(), 0.5f); });
    machine.SetState("A");
    EXPECT_EQ(trace, "-A +A AA -A Aunknown ");
    EXPECT_EQ(machine.StateTime(), 0);
}

TEST_F(StateMachineTest, EachStepOfACommandSeesTheStateLeftByTheOneBefore) {
    machine.On("B", Command::Go, "C", Note("first"))
        .On("B", Command::Go, "D", Note("second"))
        .On("A", Command::Go, Note("inA"))
        .On("B", Command::Go, Note("inB"))
        .On(Command::Go, [this] { machine.SetState("B"); });
    // The general handler moves A to B first, so inB runs and inA does not. Both transition notes
    // follow, but only the first target, C, is entered.
    machine.Fire(Command::Go);
    EXPECT_EQ(trace, "-A +B AB inB first second -B +C BC ");
}

TEST_F(StateMachineTest, GoesOnAfterAHandlerThrows) {
    machine.OnEnter("B", [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(machine.SetState("B"), std::runtime_error);
    machine.SetState("C");
    EXPECT_EQ(machine.State(), "C");
}

}  // namespace
}  // namespace Quondel::PX
