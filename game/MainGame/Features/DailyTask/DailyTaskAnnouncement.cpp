/*
 * Builds the daily tasks' announcement and carries out its confirm button. Confirming hides the
 * notice, brings the player to the board if needed, starts the board's music and puts the task
 * popup in the queue. The X button only hides the notice.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskAnnouncement.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Features/DailyTask/DailyTaskPopup.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DailyTaskAnnouncement::OnConfirmButtonClick() {
    HideView();
    // Already on the board (a level reached there): the popup alone.
    if (!GameManager::IsCoreGameplayActive())
        if (GameManager* game = GameManager::Instance()) game->StartCoreGameplay();
    // Runs whether or not the board was just started, so the board's music is requested in both
    // cases.
    if (SoundHandler* sound = SoundHandler::Instance()) {
        sound->PlayCoreBackgroundMusic();
        sound->PlaySound(SoundType::ButtonClick);
    }
    // Comes last, after the board has been asked to start, so the popup follows the player there;
    // without a popup the step is skipped.
    if (DailyTaskPopup* popup = DailyTaskManager::Popup()) popup->ShowViewInQueue();
}

DailyTaskAnnouncement& DailyTaskAnnouncement::Template(engine::GameObject& canvas, const std::string& title,
                                                       const std::string& body, const std::string& confirm) {
    engine::GameObject& root = PopupBuilder::Root("DailyTaskAnnouncement", canvas);
    DailyTaskAnnouncement& view = root.AddComponent<DailyTaskAnnouncement>();
    PopupBuilder::Animate(root, view);
    // Both buttons look the view up through this, so a tap after its destruction does nothing.
    engine::Weak<DailyTaskAnnouncement> weak(&view);
    // The title and buttons are placed from the panel's edges through these sizes. Confirm sits at
    // -220 + 56 = -164 and, being 68 high, ends 22 units above the bottom; the X at (192, 182)
    // stays 12 units off the top and right edges. The picture and the body have fixed places and
    // do not follow a change.
    constexpr float kWidth = 460.0f, kHeight = 440.0f;
    engine::GameObject& panel = PopupBuilder::Panel(root, {kWidth, kHeight});
    PopupBuilder::Label(panel, "Title", title, {0.0f, kHeight / 2.0f - 50.0f}, {380.0f, 56.0f}, 34.0f).bold =
        true;
    engine::Image& picture = PopupBuilder::Area(panel, "Picture", {0.0f, 60.0f}, {110.0f, 110.0f})
                                 .gameObject()
                                 .AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get("Items/L1_GiftCrate"));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    PopupBuilder::Label(panel, "Body", body, {0.0f, -50.0f}, {400.0f, 96.0f}, 22.0f).raycastTarget = false;
    PopupBuilder::LabelledButton(panel, "ConfirmButton", confirm, {0.0f, -kHeight / 2.0f + 56.0f},
                                 {220.0f, 68.0f}, PopupBuilder::kButtonColour, [weak] {
                                     if (DailyTaskAnnouncement* target = weak.Get())
                                         target->OnConfirmButtonClick();
                                 });
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {kWidth / 2.0f - 38.0f, kHeight / 2.0f - 38.0f},
                                 {52.0f, 52.0f}, PopupBuilder::kQuietButtonColour, [weak] {
                                     if (DailyTaskAnnouncement* target = weak.Get())
                                         target->OnCloseButtonClick();
                                 });
    return view;
}

}  // namespace game
