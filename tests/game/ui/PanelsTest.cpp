/*
 * Tests how DrovelHelper closes a panel: it shrinks a target over a set time, switches the panel
 * off and gives the target its scale back. The fixture uses a frame inside the panel as the
 * target, so the shrinking object and the one switched off can be told apart. Time passes only
 * through Step.
 */
#include "game/ui/panels/DrovelHelper.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

class PanelsTest : public Testing::EngineTest {
protected:
    PanelsTest() {
        m_frame->GetTransform().SetParent(m_panel->GetTransform());
        // A scale other than 1 reveals a helper that resets to 1 instead of restoring what it
        // found.
        m_frame->GetTransform().SetLocalScale({2, 2, 2});
        m_helper->tweenerTarget = m_frame->GetTransform();
        m_helper->durationClose = 0.2f;
    }

    Vector3 FrameScale() const { return m_frame->GetTransform().LocalScale(); }

    Handle<SceneObject> m_panel = SceneObject::Create("Panel");
    Handle<SceneObject> m_frame = SceneObject::Create("Frame");
    // Must stay below m_panel, because members are initialised in the order of declaration.
    Handle<DrovelHelper> m_helper = m_panel->AddComponent<DrovelHelper>();
};

TEST_F(PanelsTest, APanelShrinksThenClosesAndOpensAgainAsItWas) {
    for (int round = 0; round < 2; ++round) {
        m_helper->PopPanel();
        Step(5);
        EXPECT_LT(FrameScale().x, 2.0f);
        EXPECT_GT(FrameScale().x, 0.0f);
        m_helper->PopPanel();
        // Five steps leave the close half done, and eleven in all complete it.
        Step(6);
        EXPECT_FALSE(m_panel->IsActiveSelf()) << "a second pop neither restarts nor prolongs the close";
        EXPECT_EQ(FrameScale(), Vector3(2, 2, 2));
        m_panel->SetActive(true);
    }
}

TEST_F(PanelsTest, WithoutTimeOrTargetThePanelItselfClosesAtOnce) {
    m_helper->tweenerTarget = nullptr;
    m_helper->durationClose = 0;
    m_panel->GetTransform().SetLocalScale({3, 3, 3});
    m_helper->PopPanel();
    // No Step comes before this check, so the close must happen inside PopPanel.
    EXPECT_FALSE(m_panel->IsActiveSelf());
    EXPECT_EQ(m_panel->GetTransform().LocalScale(), Vector3(3, 3, 3));
}

TEST_F(PanelsTest, APanelSwitchedOffWhileClosingKeepsItsScale) {
    m_helper->PopPanel();
    Step(3);
    m_panel->SetActive(false);
    EXPECT_EQ(FrameScale(), Vector3(2, 2, 2));
    m_panel->SetActive(true);
    // Far more than the eleven steps a close takes, so one still running would have switched the
    // panel off.
    Step(20);
    EXPECT_TRUE(m_panel->IsActiveSelf()) << "the close was called off";
    EXPECT_EQ(FrameScale(), Vector3(2, 2, 2));
}

} // namespace
} // namespace Game
