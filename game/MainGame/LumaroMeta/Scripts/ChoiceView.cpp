/*
 * Builds the choice popup and connects its buttons to the OptionButtonHandler that works on the
 * task's command. ShowView stores the task and its callbacks and starts the preview;
 * OnOpenResponseReceived then shows the panel and frames the camera above it. The Cancel button's
 * active flag is the record of a second visit, and it decides what the back key and an outside
 * hide do. Apply and cancel must empty the callbacks before hiding, since HideView treats a second
 * visit with a cancel callback still set as a cancel.
 */
#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"

#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

namespace {

void ClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

// The offsets in ChoiceButtonTemplate are worked out for this size: the price plate's top offset
// of −86 leaves 110 − 86 = 24, the height of its label. Change them together.
constexpr float kChoiceSize = 110.0f;

// Stretches an image over its parent, with the offsets moving the lower left and upper right
// corners. It takes no raycasts, so a tap on the picture or plate still reaches the button
// underneath.
engine::Image& Part(engine::GameObject& parent, const char* name, engine::Vector2 offsetMin,
                    engine::Vector2 offsetMax, engine::Color colour) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetStretch(offsetMin, offsetMax);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// One look's button: its base, the look's picture, a price plate for a locked look with its
// free mark, and a glow while it is the look shown.
engine::Template ChoiceButtonTemplate() {
    return {
        "ChoiceButton", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({kChoiceSize, kChoiceSize});
            ChoiceButton& button = root.AddComponent<ChoiceButton>();
            // Offsets pointing outwards push the glow 8 past each edge, making it 126 across on a
            // button of 110.
            button.glowSprite = &Part(root, "Glow", {-8.0f, -8.0f}, {8.0f, 8.0f}, {1.0f, 0.85f, 0.30f, 0.6f});
            engine::Image& base = root.AddComponent<engine::Image>();
            base.color = engine::Color(0.93f, 0.86f, 0.72f, 1.0f);
            button.baseImage = &base;
            engine::Image& picture =
                Part(root, "Picture", {10.0f, 26.0f}, {-10.0f, -8.0f}, engine::Color::White());
            picture.preserveAspect = true;
            button.choiceItemImage = &picture;
            engine::Image& plate =
                Part(root, "Price", {0.0f, 0.0f}, {0.0f, -86.0f}, {0.40f, 0.30f, 0.22f, 0.9f});
            button.bottomBaseImage = &plate;
            engine::Text& price = PopupBuilder::Label(plate.gameObject(), "UnlockText", "", {0.0f, 0.0f},
                                                      {kChoiceSize, 24.0f}, 18.0f);
            price.spriteSet =
                engine::SpriteLibrary::GetSet(SpriteConstants::kCurrencySet);  // the notes' icon
            price.color = engine::Color::White();                              // on the dark price plate
            button.unlockText = &price;
            // A child of the price plate, so it disappears with the plate when the look is
            // unlocked.
            engine::Image& free =
                Part(plate.gameObject(), "Free", {2.0f, -2.0f}, {-82.0f, 2.0f}, engine::Color::White());
            free.SetSprite(engine::SpriteLibrary::Get("UI/FreeIcon"));
            free.preserveAspect = true;
            button.freeIcon = &free;
            engine::Weak<ChoiceButton> weak(&button);
            root.AddComponent<engine::Button>().onClick.AddListener(&button, [weak] {
                if (ChoiceButton* target = weak.Get()) target->OnButtonClick();
            });
        }};
}

// The player's notes in the popup's corner: a plate with the notes' icon and the amount.
CurrencyBar& NoteCounter(engine::GameObject& panel) {
    engine::GameObject& object =
        PopupBuilder::Area(panel, "NoteBar", {188.0f, 100.0f}, {104.0f, 44.0f}).gameObject();
    engine::Image& plate = object.AddComponent<engine::Image>();
    plate.color = engine::Color(0.85f, 0.35f, 0.50f, 1.0f);
    plate.raycastTarget = false;
    UISkin::Plate(plate);
    // On the 104 by 44 plate these offsets leave a 32 by 32 square at the left (104 − 6 − 66 and
    // 44 − 6 − 6), with the amount to its right.
    engine::Image& icon = Part(object, "Icon", {6.0f, 6.0f}, {-66.0f, -6.0f}, engine::Color::White());
    icon.SetSprite(engine::SpriteLibrary::Get(CurrencyConstants::NOTE));
    icon.preserveAspect = true;
    CurrencyBar& counter = object.AddComponent<CurrencyBar>();
    counter.id = ComponentId(CurrencyConstants::NOTE);
    engine::Text& amount = PopupBuilder::Label(object, "Amount", "0", {18.0f, 0.0f}, {60.0f, 40.0f}, 22.0f);
    amount.bold = true;
    amount.color = engine::Color::White();
    counter._amountText = &amount;
    object.SetActive(false);  // on while a task has looks paid with notes
    return counter;
}

}  // namespace

void ChoiceView::ShowView(std::shared_ptr<TaskDataSO> task, bool secondVisit, Callback onComplete,
                          Callback onCancel) {
    taskData = std::move(task);
    onCommandComplete = std::move(onComplete);
    onCommandCancel = std::move(onCancel);
    // This must be set on each opening, as the popup is reused and IsSecondVisit reads the flag
    // back from the button.
    if (CancelButton* cancel = cancelButton.Get()) cancel->gameObject().SetActive(secondVisit);
    std::shared_ptr<BaseCommand> command = taskData == nullptr ? nullptr : taskData->TaskCommand;
    SetCurrencyBar(command.get());
    OptionButtonHandler* handler = choiceButtonHandler.Get();
    // SetHandler selects a look straight away, so the preview is on the character before the popup
    // is queued to open.
    if (handler != nullptr && command != nullptr && !command->GetChoiceItemsData().empty())
        handler->SetHandler(command, secondVisit);
    ShowViewInQueue();
}

void ChoiceView::SetCurrencyBar(BaseCommand* command) {
    CurrencyBar* bar = noteBar.Get();
    if (bar == nullptr) return;
    const bool wanted = command != nullptr && command->HasPremiumItems();
    if (wanted != isCurrencyActive) {
        isCurrencyActive = wanted;
        bar->SetActive(wanted);
    }
    // Runs on each opening, even when the plate stays hidden, and is matched by DeregisterEvent in
    // HideView.
    bar->Init();
}

void ChoiceView::HideView(std::function<void()> onHidden) {
    if (CurrencyBar* bar = noteBar.Get()) bar->DeregisterEvent();
    // Closed from outside (every back-stack view closed at once) before the
    // player settled a second visit: that is a cancel, or the home the edit
    // button left would never come back.
    if (IsSecondVisit() && onCommandCancel) {
        // OnCancel calls HideView again, but has emptied onCommandCancel by then, so the second
        // pass goes on to BaseView::HideView and takes onHidden with it.
        OnCancel(std::move(onHidden));
        return;
    }
    BaseView::HideView(std::move(onHidden));
}

void ChoiceView::OnOpenResponseReceived() {
    BaseView::ShowView();
    if (taskData == nullptr) return;
    // The panel's top edge at its full size, whatever its opening animation's scale is now.
    engine::GameObject* panel = gameObject().Find("Panel");
    engine::RectTransform* rect = panel == nullptr ? nullptr : panel->GetComponent<engine::RectTransform>();
    const float scale = panel == nullptr ? 0.0f : panel->transform().localScale().y;
    // The size below is divided by the scale, so a missing panel or a scale of zero falls back to
    // the task's plain camera offset.
    if (rect == nullptr || scale <= 0.0f) {
        TaskStage::MoveCamera(taskData->cameraOffset);
        return;
    }
    const engine::Rect shown = rect->ScreenRect();
    const float centre = (shown.yMin() + shown.yMax()) / 2.0f;
    // Dividing by the scale gives the full height around an unchanged centre. A panel at scale 0.5
    // seen from 100 to 230 has its centre at 165 and a full height of 260, so its top edge will be
    // at 295, not 230.
    TaskStage::FrameAbove(*taskData, centre + shown.height / scale / 2.0f);
}

bool ChoiceView::IsSecondVisit() const {
    CancelButton* cancel = cancelButton.Get();
    return cancel != nullptr && cancel->gameObject().activeSelf();
}

// On a first visit the back key does nothing: there is no earlier look to return to, and the popup
// stays until a look is applied.
void ChoiceView::OnBackClick() {
    if (IsSecondVisit()) OnCancel();
}

void ChoiceView::OnApply() {
    ClickSound();
    OptionButtonHandler* handler = choiceButtonHandler.Get();
    // With no command there is nothing to apply, so the press only closes the popup.
    if (handler == nullptr || handler->command == nullptr) {
        HideView();
        return;
    }
    // The popup keeps its callbacks until a look really goes on: a press that
    // ends in a closed question or a failed unlock leaves the task open, and
    // the next press (or Cancel) still has them to hand on.
    handler->SetOnApplyCompleteAction(onCommandComplete);
    engine::Weak<ChoiceView> self(this);
    handler->OnApplyPressed([self] {
        ChoiceView* view = self.Get();
        if (view == nullptr) return;
        // The handler already has its own copy of the completion, so nothing is lost here. Were
        // onCommandCancel still set, the HideView below would turn an applied look on a second
        // visit into a cancel.
        view->onCommandComplete = nullptr;
        view->onCommandCancel = nullptr;
        // This empties the buttons only; the handler keeps its command, which Execute goes on to
        // play.
        if (OptionButtonHandler* looks = view->choiceButtonHandler.Get()) looks->ResetState();
        view->HideView();
    });
}

void ChoiceView::OnCancel(std::function<void()> onHidden) {
    // The preview is taken back before the cancel callback runs, so that callback finds the
    // character without the tried look.
    if (OptionButtonHandler* handler = choiceButtonHandler.Get()) {
        handler->OnCancelPressed();
        handler->ResetState();
    }
    Callback cancel = std::exchange(onCommandCancel, nullptr);
    onCommandComplete = nullptr;
    if (cancel) cancel();
    ClickSound();
    HideView(std::move(onHidden));
}

ChoiceView& ChoiceView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ChoiceView", canvas);
    ChoiceView& view = root.AddComponent<ChoiceView>();
    PopupBuilder::Animate(root, view);
    // The button actions outlive this function, so they hold the view weakly and do nothing once
    // it is gone.
    engine::Weak<ChoiceView> weak(&view);
    // Low on the screen, so the look being chosen stays in sight above it.
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 260.0f});
    if (engine::RectTransform* rect = panel.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, -300.0f});
    PopupBuilder::Label(panel, "Title", "Choose a look", {0.0f, 100.0f}, {440.0f, 44.0f}, 28.0f).bold = true;
    engine::GameObject& holder = engine::GameObject::Create("Choices", &panel);
    holder.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.5f}, {460.0f, kChoiceSize});
    // The row centres the looks at their own size: three of them take 3 × 110 + 2 × 16 = 362 of
    // the holder's 460. With child control and forced expansion off, the layout does not stretch
    // them.
    engine::HorizontalLayoutGroup& row = holder.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(16.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    OptionButtonHandler& looks = root.AddComponent<OptionButtonHandler>();
    looks.choiceButtonActivePrefab = ChoiceButtonTemplate();
    looks.choiceButtonHolderGO = &holder;
    view.choiceButtonHandler = &looks;
    CurrencyBar& notes = NoteCounter(panel);
    view.noteBar = &notes;
    // Notes spent on a look fly from this counter to the look's button.
    looks.noteFlightStart_ = &notes.gameObject();

    engine::Button& apply = PopupBuilder::LabelledButton(
        panel, "ApplyButton", "Apply", {90.0f, -95.0f}, {170.0f, 60.0f}, PopupBuilder::kButtonColour, [weak] {
            if (ChoiceView* target = weak.Get()) target->OnApply();
        });
    view.applyButton = &apply.gameObject().AddComponent<ApplyButton>();
    engine::Button& cancel =
        PopupBuilder::LabelledButton(panel, "CancelButton", "Cancel", {-90.0f, -95.0f}, {170.0f, 60.0f},
                                     PopupBuilder::kQuietButtonColour, [weak] {
                                         if (ChoiceView* target = weak.Get()) target->OnCancel();
                                     });
    // This component is the view's handle on the button, through which ShowView switches it and
    // IsSecondVisit reads it.
    view.cancelButton = &cancel.gameObject().AddComponent<CancelButton>();
    // Off until ShowView reports a second visit, so a popup that has not been opened yet counts as
    // a first visit and hiding it cancels nothing.
    cancel.gameObject().SetActive(false);
    return view;
}

}  // namespace game
