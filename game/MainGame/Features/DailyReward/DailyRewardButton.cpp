/*
 * Builds the home button that opens the daily reward calendar and handles its tap. Template takes
 * a standard labelled button, adds this component and an icon to it, and leaves it hidden for
 * other code to show.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardButton.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Features/DailyReward/DailyRewardView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DailyRewardButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // Without a view the tap plays its sound and opens nothing.
    if (DailyRewardView* view = DailyRewardManager::View()) view->SetViewImmediate();
}

DailyRewardButton& DailyRewardButton::Template(engine::GameObject& parent) {
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, "DailyRewardButton", "Daily", {0.0f, 0.0f}, {104.0f, 104.0f},
                                     engine::Color(0.99f, 0.80f, 0.42f, 1.0f), {});
    engine::GameObject& holder = button.gameObject();
    DailyRewardButton& reward = holder.AddComponent<DailyRewardButton>();
    // The tap handler is added here, not passed to LabelledButton, because it needs the component,
    // which can be added only once the button's object exists.
    button.onClick.AddListener(&reward, [weak = engine::Weak<DailyRewardButton>(&reward)] {
        if (DailyRewardButton* target = weak.Get()) target->OnButtonClick();
    });
    engine::RectTransform& iconRect = PopupBuilder::Area(holder, "Icon", {0.0f, 14.0f}, {60.0f, 60.0f});
    engine::Image& picture = iconRect.gameObject().AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get("Items/L1_GiftCrate"));
    picture.preserveAspect = true;
    // The icon covers much of the button, so it must let taps through to it.
    picture.raycastTarget = false;
    if (engine::GameObject* label = holder.Find("Label")) {
        if (engine::RectTransform* rect = label->GetComponent<engine::RectTransform>()) {
            // Makes room for the icon, which spans y -16 to 44. The label, 30 high around -32,
            // spans -47 to -17 and so stays just clear of it.
            rect->SetAnchoredPosition({0.0f, -32.0f});
            rect->SetSizeDelta({100.0f, 30.0f});
        }
        if (engine::Text* text = label->GetComponent<engine::Text>()) text->SetFontSize(20.0f);
    }
    holder.SetActive(false);
    return reward;
}

}  // namespace game
