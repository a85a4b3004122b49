/*
 * Checks a two-state button that shows its off object while off and reports clicks to a callback.
 * The fixture records what the callback hears, so a test can tell a click from a state set in
 * code.
 */
#include "game/MainGame/UI/Widgets/ToggleButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class ToggleButtonTest : public EngineWorldTest {
protected:
    ToggleButtonTest() {
        toggle.onButton = &on;
        toggle.offButton = &off;
        toggle.SetOnClickAction([this](bool state) { heard.push_back(state); });
    }

    ToggleButton& toggle = Spawn<ToggleButton>("Toggle");
    engine::GameObject& on = engine::GameObject::Create("On", &toggle.gameObject());
    engine::GameObject& off = engine::GameObject::Create("Off", &toggle.gameObject());
    std::vector<bool> heard;
};

TEST_F(ToggleButtonTest, OffObjectShowsExactlyWhileOffAndTheOnObjectIsLeftAlone) {
    toggle.SetButton(true);
    EXPECT_FALSE(off.activeSelf());
    // Switched off by hand, to see that SetButton(false) does not bring it back.
    on.SetActive(false);
    toggle.SetButton(false);
    EXPECT_TRUE(off.activeSelf());
    EXPECT_FALSE(on.activeSelf());
}

TEST_F(ToggleButtonTest, ClickTellsTheNewStateButQuietFlipsDoNot) {
    toggle.SetButton(false);
    toggle.OnClick();
    EXPECT_TRUE(toggle.CurrentState());
    EXPECT_FALSE(off.activeSelf());
    // These two flips bring the state back to true without a report, so the second click goes to
    // false. The list then holds the two clicks and nothing in between.
    toggle.ToggleState();
    toggle.SetToggle();
    toggle.OnClick();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off.activeSelf());
}

}  // namespace
}  // namespace game
