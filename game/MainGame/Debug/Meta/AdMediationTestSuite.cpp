/*
 * Builds a row of two tester buttons and answers their clicks. One raises an event and leaves the
 * work to its listeners; the other starts a wait of one second that changes nothing when it ends.
 */
#include "game/MainGame/Debug/Meta/AdMediationTestSuite.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void AdMediationTestSuite::OnInit() {
    onInit.Invoke();
}

void AdMediationTestSuite::OnMediationTestSuite() {
    // The routine's handle is not kept, so each click starts a wait of its own beside one still
    // running.
    StartCoroutine(WaitForSuite());
}

void AdMediationTestSuite::HandleMediationTestSuiteDismissed() {
    engine::Log::Info("HandleMediationTestSuiteDismissed event received");
}

engine::Routine AdMediationTestSuite::WaitForSuite() {
    co_await engine::WaitSeconds(1.0f);
}

AdMediationTestSuite& AdMediationTestSuite::Template(engine::GameObject& parent, float x, float y) {
    engine::GameObject& row = engine::GameObject::Create("AdTest", &parent);
    row.AddComponent<engine::RectTransform>().SetStretch();
    AdMediationTestSuite& suite = row.AddComponent<AdMediationTestSuite>();
    // Both callbacks hold the component weakly, so a click after its end does nothing.
    engine::Weak<AdMediationTestSuite> weak(&suite);
    const float h = DebugPanelBuilder::kRowHeight;
    // The centres lie 120 apart and each button is 115 wide, which leaves a gap of 5: for x = 0
    // they sit at -60 and 60.
    PopupBuilder::LabelledButton(row, "InitAdsButton", "Init Ads", {x - 60.0f, y}, {115.0f, h},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (AdMediationTestSuite* target = weak.Get()) target->OnInit();
                                 });
    PopupBuilder::LabelledButton(row, "TestSuiteButton", "Ad Suite", {x + 60.0f, y}, {115.0f, h},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (AdMediationTestSuite* target = weak.Get())
                                         target->OnMediationTestSuite();
                                 });
    return suite;
}

}  // namespace game
