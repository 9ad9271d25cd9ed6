#include "game/tools/battle/BattleDebugData.h"

#include "base/text/Format.h"
#include "game/core/events/NotiCenter.h"
#include "support/game/BindingTest.h"
#include "support/game/LongBattle.h"

namespace Game::Tools::BattleDebugger {
namespace {

using testing::HasSubstr;

/// A recorder that hears the per-tick notification, which the test sends as a battle's owner would.
class BattleRecording : public Testing::BindingTest {
protected:
    BattleRecording() { NotiCenter::AddStaticListener(BattleDebugData::kTickNotification, m_listener); }
    ~BattleRecording() override {
        NotiCenter::RemoveStaticListener(BattleDebugData::kTickNotification, m_listener);
    }

    static void Tick(std::int64_t tick) {
        NotiCenter::DispatchStatic(BattleDebugData::kTickNotification, tick, "tick");
    }

    BattleDebugData m_recorder;
    NotiCenter::Listener m_listener{&m_recorder, &BattleDebugData::RecordFrame};
};

TEST_F(BattleRecording, TakesTheNativeFishEachTickAndStepsBackFromTheNewest) {
    EXPECT_TRUE(m_recorder.isLuaBattle);
    const auto battle = std::make_shared<CBattle>();
    Testing::EnterLongBattle(*battle, 7);
    m_recorder.Init(battle);
    EXPECT_FALSE(m_recorder.isLuaBattle);

    std::vector<FishData> seen;
    for (std::int64_t tick = 0; tick < 300; ++tick) {
        battle->FixedExecute(tick % 40 < 30 ? 0x02 : 0x00);
        seen.push_back(FishData::Create(*battle->GetContext().currentFishObj));
        Tick(tick);
    }
    ASSERT_EQ(m_recorder.GetBufferLength(), 300);
    for (int offset = 1; offset <= 300; ++offset) {
        const FrameData* frame = m_recorder.GetFrame(offset);
        ASSERT_TRUE(frame) << offset;
        const FishData& expected = seen[static_cast<std::size_t>(300 - offset)];
        EXPECT_EQ(frame->tick, 300 - offset);
        EXPECT_EQ(frame->fishdata.FishForceDir, expected.FishForceDir) << offset;
        EXPECT_EQ(frame->fishdata.FishForceSize, expected.FishForceSize) << offset;
        EXPECT_EQ(frame->fishdata.AI, 116);
        EXPECT_FALSE(frame->inputdata);
    }
    EXPECT_NE(seen.front().FishForceDir, seen.back().FishForceDir) << "the fish never turned";
    for (int offset : {0, -1, 301})
        EXPECT_FALSE(m_recorder.GetFrame(offset)) << offset;
}

TEST_F(BattleRecording, FreezesWhileFinishedAndResumesAfterClear) {
    const auto battle = std::make_shared<CBattle>();
    Testing::EnterLongBattle(*battle, 1);
    m_recorder.Init(battle);
    m_recorder.randSeed = 9;
    for (std::int64_t tick : {10, 11, 12})
        Tick(tick);
    EXPECT_EQ(m_recorder.GetFrame(1)->tick, 12);
    EXPECT_EQ(m_recorder.GetFrame(3)->tick, 10);

    m_recorder.finished = true;
    Tick(13);
    EXPECT_EQ(m_recorder.GetBufferLength(), 3);

    m_recorder.Clear();
    EXPECT_EQ(m_recorder.GetBufferLength(), 0);
    EXPECT_FALSE(m_recorder.finished);
    EXPECT_EQ(m_recorder.randSeed, 9);
    Tick(14);
    EXPECT_EQ(m_recorder.GetFrame(1)->tick, 14);
}

TEST_F(BattleRecording, RefusesAnotherNotificationOrABattleWithoutItsFish) {
    EXPECT_THROW(NotiCenter::DispatchStatic(BattleDebugData::kTickNotification, std::int32_t{1}, "tick"),
                 CastError);
    EXPECT_THROW(Tick(1), StateError) << "a new recorder has no script battle";
    m_recorder.Init(std::make_shared<CBattle>());
    EXPECT_THROW(Tick(1), StateError) << "a battle not entered has no context";
    EXPECT_EQ(m_recorder.GetBufferLength(), 0);
}

TEST_F(BattleRecording, ReadsTheScriptBattlesFishEntity) {
    Run(R"(FInt, FInt3 = FIXEDMATH.FInt, FIXEDMATH.FInt3
           fish = Engine.SceneObject.New("Fish"):AddComponent(Gameplay.Entity.FishEntity)
           fish:InitMode(true, 20)
           fish:Logic_ResetValue(FInt3.New(0, -1500, 20000))
           battle = {}
           function Fresh() battle.context = { currentFishObj = { FishEntity = fish, AI = 116 } } end
           Fresh()
           function Pull(tick)
               fish:Logic_SetFishForce(FInt3.New(tick, 0, -1000), FInt.New(int64.New(100 * tick)))
           end)");
    m_recorder.Init(m_lua.GetTable("battle"));
    for (std::int64_t tick = 1; tick <= 5; ++tick) {
        Run(Format("Pull({0})", tick));
        Tick(tick);
    }
    ASSERT_EQ(m_recorder.GetBufferLength(), 5);
    for (int offset = 1; offset <= 5; ++offset) {
        const FishData& fish = m_recorder.GetFrame(offset)->fishdata;
        const std::int64_t tick = 6 - offset;
        EXPECT_EQ(fish.FishForceDir, FInt3(tick, 0, -1000)) << offset;
        EXPECT_EQ(fish.FishForceSize, FInt(100 * tick)) << offset;
        EXPECT_EQ(fish.AI, 116);
    }

    for (const char* broken :
         {"battle.context.currentFishObj.AI = 1.5", "battle.context.currentFishObj.AI = 'fast'",
          "battle.context.currentFishObj.FishEntity = {}", "battle.context.currentFishObj = fish",
          "battle.context = nil", "battle.context = 3"}) {
        Run(std::string("Fresh() ") + broken);
        EXPECT_ANY_THROW(Tick(6)) << broken;
    }
    EXPECT_EQ(m_recorder.GetBufferLength(), 5);
}

} // namespace
} // namespace Game::Tools::BattleDebugger
