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
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceUnlockConfirmationView.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/CurrencyBar.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

void ClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

constexpr float kChoiceSize = 110.0f;
constexpr float kChoiceGap = 14.0f;
const engine::Color kChoiceColour{0.93f, 0.86f, 0.72f, 1.0f};
const engine::Color kSelectedColour{0.99f, 0.80f, 0.35f, 1.0f};

engine::RectTransform& Area(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetPointAnchors({0.5f, 0.5f}, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Area(object, position, size);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

/// One look button: its base takes the tap; the picture, the price plate
/// with its free icon and the glow sit on it.
void BuildChoiceButton(engine::GameObject& root) {
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetPointAnchors({0.5f, 0.5f}, {kChoiceSize, kChoiceSize});
    engine::Image& base = root.AddComponent<engine::Image>();
    UISkin::Card(base);
    base.color = kChoiceColour;
    engine::Button& press = root.AddComponent<engine::Button>();
    ChoiceButton& button = root.AddComponent<ChoiceButton>();
    button.baseImage = &base;
    engine::Image& glow = Picture(root, "Glow", {0.0f, 0.0f}, {kChoiceSize + 14.0f, kChoiceSize + 14.0f});
    glow.SetSprite(engine::SpriteLibrary::Get("UI/Halo"));
    glow.color = kSelectedColour;
    glow.gameObject().SetActive(false);
    button.glowSprite = &glow;
    button.choiceItemImage = &Picture(root, "Picture", {0.0f, 8.0f}, {84.0f, 84.0f});
    engine::Image& plate = Picture(root, "PricePlate", {0.0f, -42.0f}, {96.0f, 30.0f});
    UISkin::Plate(plate);
    plate.color = engine::Color(0.36f, 0.28f, 0.22f, 0.9f);
    plate.gameObject().SetActive(false);
    button.bottomBaseImage = &plate;
    engine::Text& price =
        PopupBuilder::Label(plate.gameObject(), "Price", "", {0.0f, 0.0f}, {96.0f, 30.0f}, 20.0f);
    price.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    price.spriteSet = engine::SpriteLibrary::GetSet(SpriteConstants::kCurrencySet);
    button.unlockText = &price;
    engine::Image& free = Picture(root, "FreeIcon", {38.0f, 38.0f}, {30.0f, 30.0f});
    free.SetSprite(engine::SpriteLibrary::Get("Board/AdIcon"));
    free.gameObject().SetActive(false);
    button.freeIcon = &free;
    engine::Weak<ChoiceButton> weak(&button);
    press.onClick.AddListener(&button, [weak] {
        if (ChoiceButton* target = weak.Get()) target->OnButtonClick();
    });
}

}  // namespace

void ChoiceView::ShowView(std::shared_ptr<TaskDataSO> task, bool secondVisit, Callback onComplete,
                          Callback onCancel) {
    taskData = std::move(task);
    onCommandComplete = std::move(onComplete);
    onCommandCancel = std::move(onCancel);
    std::shared_ptr<BaseCommand> command = taskData == nullptr ? nullptr : taskData->TaskCommand;
    SetCurrencyBar();
    engine::Weak<ChoiceView> weak(this);
    if (ApplyButton* apply = applyButton.Get())
        apply->SetOnApply([weak] {
            if (ChoiceView* view = weak.Get()) view->OnApply();
        });
    if (CancelButton* cancel = cancelButton.Get()) {
        cancel->gameObject().SetActive(secondVisit);
        cancel->SetOnCancel([weak] {
            if (ChoiceView* view = weak.Get()) view->OnCancel();
        });
    }
    if (OptionButtonHandler* handler = choiceButtonHandler.Get();
        handler != nullptr && command != nullptr && !command->GetChoiceItemsData().empty())
        handler->SetHandler(command, secondVisit);
    ShowViewInQueue();
}

void ChoiceView::SetCurrencyBar() {
    std::shared_ptr<BaseCommand> command = taskData == nullptr ? nullptr : taskData->TaskCommand;
    const bool wanted = command != nullptr && command->HasPremiumItems();
    CurrencyBar* bar = noteBar.Get();
    if (bar == nullptr) return;
    if (wanted != isCurrencyActive) {
        isCurrencyActive = wanted;
        bar->gameObject().SetActive(wanted);
    }
    bar->Init();
}

void ChoiceView::OnOpenResponseReceived() {
    BaseView::ShowView();
    if (taskData != nullptr) TaskStage::MoveCamera(taskData->cameraOffset);
}

void ChoiceView::HideView(std::function<void()> onHidden) {
    CloseUnlockQuestion();
    if (CurrencyBar* bar = noteBar.Get()) bar->DeregisterEvent();
    BaseView::HideView(std::move(onHidden));
}

void ChoiceView::OnBackClick() {
    CancelButton* cancel = cancelButton.Get();
    if (cancel != nullptr && cancel->gameObject().activeSelf()) OnCancel();
}

void ChoiceView::OnCancel() {
    CloseUnlockQuestion();
    if (OptionButtonHandler* handler = choiceButtonHandler.Get()) {
        handler->OnCancelPressed();
        handler->ResetState();
    }
    Callback cancel = std::exchange(onCommandCancel, nullptr);
    onCommandComplete = nullptr;
    if (cancel) cancel();
    ClickSound();
    HideView();
}

void ChoiceView::OnApply() {
    ClickSound();
    OptionButtonHandler* handler = choiceButtonHandler.Get();
    if (handler == nullptr || handler->command == nullptr) {
        HideView();
        return;
    }
    engine::Weak<ChoiceView> weak(this);
    // Once per opening: a failed unlock leaves the popup open for another Apply.
    handler->onCommandComplete = [weak] {
        ChoiceView* view = weak.Get();
        if (view == nullptr) return;
        Callback complete = std::exchange(view->onCommandComplete, nullptr);
        view->onCommandCancel = nullptr;
        if (complete) complete();
    };
    handler->OnApplyPressed([weak] {
        ChoiceView* view = weak.Get();
        if (view == nullptr) return;
        if (OptionButtonHandler* buttons = view->choiceButtonHandler.Get()) buttons->ResetState();
        view->HideView();
    });
}

void ChoiceView::OnChoiceSelected(int position) {
    OptionButtonHandler* handler = choiceButtonHandler.Get();
    if (handler == nullptr || position < 0 || position >= static_cast<int>(handler->choiceButtons.size()))
        return;
    if (ChoiceButton* button = handler->choiceButtons[static_cast<std::size_t>(position)].Get())
        button->OnButtonClick();
}

void ChoiceView::CloseUnlockQuestion() {
    ChoiceUnlockConfirmationView* question = GameplayUIManager::TryGetView<ChoiceUnlockConfirmationView>();
    if (question != nullptr && question->IsActive()) question->OnCloseClick();
}

ChoiceView& ChoiceView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ChoiceView", canvas);
    ChoiceView& view = root.AddComponent<ChoiceView>();
    PopupBuilder::Animate(root, view);
    // Low on the screen, so the look being chosen stays in sight above it.
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 280.0f});
    if (engine::RectTransform* rect = panel.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, -300.0f});
    PopupBuilder::Label(panel, "Title", "Choose a look", {-40.0f, 108.0f}, {300.0f, 44.0f}, 28.0f).bold =
        true;

    // The notes counter, while a look costs notes.
    engine::GameObject& notes = engine::GameObject::Create("NoteBar", &panel);
    Area(notes, {180.0f, 108.0f}, {110.0f, 40.0f});
    UISkin::Plate(notes.AddComponent<engine::Image>());
    notes.GetComponent<engine::Image>()->color = engine::Color(0.85f, 0.35f, 0.50f, 1.0f);
    Picture(notes, "Icon", {-36.0f, 0.0f}, {34.0f, 34.0f}).SetSprite(engine::SpriteLibrary::Get("Note"));
    CurrencyBar& bar = notes.AddComponent<CurrencyBar>();
    bar.id = ComponentId("Note");
    engine::Text& amount = PopupBuilder::Label(notes, "Amount", "0", {14.0f, 0.0f}, {60.0f, 36.0f}, 22.0f);
    amount.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    bar._amountText = &amount;
    notes.SetActive(false);
    view.noteBar = &bar;

    engine::GameObject& holder = engine::GameObject::Create("Choices", &panel);
    Area(holder, {0.0f, 10.0f}, {460.0f, kChoiceSize});
    engine::HorizontalLayoutGroup& row = holder.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(kChoiceGap);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    OptionButtonHandler& handler = root.AddComponent<OptionButtonHandler>();
    handler.choiceButtonActivePrefab = engine::Template{"ChoiceButton", BuildChoiceButton};
    handler.choiceButtonHolderGO = &holder;
    handler.noteFlightStart_ = &notes;
    view.choiceButtonHandler = &handler;

    engine::Button& apply = PopupBuilder::LabelledButton(panel, "ApplyButton", "Apply", {90.0f, -100.0f},
                                                         {170.0f, 60.0f}, PopupBuilder::kButtonColour, {});
    ApplyButton& applyPart = apply.gameObject().AddComponent<ApplyButton>();
    apply.onClick.AddListener(&applyPart, [weak = engine::Weak<ApplyButton>(&applyPart)] {
        if (ApplyButton* target = weak.Get()) target->OnApplyButtonClick();
    });
    view.applyButton = &applyPart;
    engine::Button& cancel =
        PopupBuilder::LabelledButton(panel, "CancelButton", "Cancel", {-90.0f, -100.0f}, {170.0f, 60.0f},
                                     PopupBuilder::kQuietButtonColour, {});
    CancelButton& cancelPart = cancel.gameObject().AddComponent<CancelButton>();
    cancel.onClick.AddListener(&cancelPart, [weak = engine::Weak<CancelButton>(&cancelPart)] {
        if (CancelButton* target = weak.Get()) target->OnCancelButtonClick();
    });
    cancel.gameObject().SetActive(false);
    view.cancelButton = &cancelPart;
    return view;
}

}  // namespace game
