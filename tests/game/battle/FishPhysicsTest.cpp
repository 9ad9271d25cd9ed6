/*
 * Checks how a fish's body turns forces into velocity and position, first in fixed-point
 * arithmetic and then in float mode through CFishEntity. Forces are set before a tick and used up
 * by it, so a test that wants a lasting pull has to set it again for each step.
 */
#include "game/battle/physics/CFishEntity.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

TEST(CFishPhysicFixedMath, DampsSymmetricallyAndAddsTheRodAfterwards) {
    CFishPhysicFixedMath body;
    body.drag = 10;
    body.velocity = {1001, -1001, 0};
    body.SetRodForce(FInt3::forward, 3);
    // A force of 3 counts as 3000 here, and the comparison is strict, so 3000 itself is not
    // exceeded.
    EXPECT_TRUE(body.IsCurrentForceLargeThen(2999));
    EXPECT_FALSE(body.IsCurrentForceLargeThen(3000));
    body.TickLogic(40);
    // A drag of 10 over 40 ms keeps 0.6 of the velocity: 1001 becomes 600.6 and rounds to 601, and
    // -1001 mirrors it. The rod's 3000 is added after the damping; before it, z would be 1800
    // already.
    EXPECT_EQ(body.velocity, FInt3(601, -601, 3000));
    body.TickLogic(40);
    EXPECT_EQ(body.velocity.z, 1800) << "a force lasts for one step";
}

TEST(CFishPhysicFixedMath, WithoutMassOrUnderFullDragOnlyTheRodActs) {
    // A drag of 1000 over 40 ms would take off far more than the whole velocity, so it stops the
    // body just as a mass of zero does.
    for (const auto& [mass, drag] : {std::pair(0, 0), {1000, 1000}}) {
        CFishPhysicFixedMath body;
        body.mass = mass;
        body.drag = drag;
        body.SetFishForce(FInt3::right, 5000);
        body.SetRodForce(FInt3::forward, -2);
        body.TickLogic(40);
        EXPECT_EQ(body.velocity, FInt3(0, 0, -2000)) << mass;
        // The recorded force is the fish's alone, scaled by 1000, even where it moved nothing.
        EXPECT_EQ(body.PrevAllForce, FInt3(5'000'000, 0, 0));
    }
}

TEST(CFishPhysicFixedMath, LimitsTheSidesBeforeItFloorsTheDistance) {
    // At z 30000 the sides lie at 8889. The last case is held to 2000 by the limit for its z of
    // -1000, and then z is raised to 5000.
    const std::pair<FInt3, FInt3> cases[] = {{{8889, 0, 30000}, {8889, 0, 30000}},
                                             {{-8890, 0, 30000}, {-8889, 0, 30000}},
                                             {{3000, 0, -1000}, {2000, 0, 5000}}};
    for (const auto& [start, end] : cases) {
        CFishPhysicFixedMath body;
        body.ResetValue(start);
        body.TickLogic(40);
        EXPECT_EQ(body.position, end) << start.ToString();
    }
}

TEST(CFishEntity, InFloatModeTheRodIsAForceAndThereIsNoFloor) {
    Testing::LogCapture log;
    CFishEntity body;
    body.InitMode(false, 40);
    body.Logic_SetMass(2000);
    body.Logic_SetMinMaxXPos(-4000, 4000, -2000, 5000, 6000);
    body.Logic_ResetValue({3000, 0, 3000});
    body.Logic_SetFishForce(FInt3::right, 8000);
    body.Logic_SetRodForce(-FInt3::forward, 16000);
    body.TickPhysic(0.5f);

    EXPECT_EQ(body.Logic_GetPrevAllForce(), FInt3(8000, 0, -16000));
    EXPECT_EQ(body.Logic_GetVelocity(), FInt3(1000, 0, -2000));
    // At -2000 a second, z falls from 3000 to 2000 in half a second and is not raised to 5000. By
    // the same reckoning x would reach 3500, but the side limit holds it at 2000.
    EXPECT_EQ(body.Logic_GetPos(), FInt3(2000, 0, 2000));
    EXPECT_EQ(body.Logic_GetPrevFishForceValue(), 8000);
    EXPECT_EQ(body.Logic_GetFishForceValue(), 0);
    EXPECT_EQ(body.Logic_GetRodForceByAngle(0).value, 0);
    EXPECT_TRUE(log.Contains("Logic_GetRodForceByAngle Only Fixed Math"));
}

} // namespace
} // namespace Game
