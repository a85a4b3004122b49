#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/PlayerChoiceInput.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

namespace {

void ClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void Logged(const std::string& what) {
    engine::Log::Info("ChoiceView: " + what);
}

const engine::Color kChoiceColour{0.93f, 0.86f, 0.72f, 1.0f};
const engine::Color kSelectedColour{0.99f, 0.80f, 0.35f, 1.0f};
constexpr float kChoiceSize = 110.0f;
constexpr float kChoiceGap = 16.0f;

}  // namespace

void ChoiceView::ShowView(std::shared_ptr<TaskDataSO> task, bool secondVisit, Callback onComplete,
                          Callback onCancel) {
    taskData = std::move(task);
    onCommandComplete = std::move(onComplete);
    onCommandCancel = std::move(onCancel);
    useInstantEffects = secondVisit;
    if (engine::GameObject* cancel = cancelButton.Get()) cancel->SetActive(secondVisit);
    command = taskData == nullptr ? nullptr : taskData->TaskCommand;
    choices = command == nullptr ? std::vector<ChoiceItemData>{} : command->GetChoiceItemsData();
    if (!choices.empty()) SetChoiceButtons();
    ShowViewInQueue();
}

void ChoiceView::OnOpenResponseReceived() {
    BaseView::ShowView();
    if (taskData != nullptr) TaskStage::MoveCamera(taskData->cameraOffset);
}

void ChoiceView::OnBackClick() {
    engine::GameObject* cancel = cancelButton.Get();
    if (cancel != nullptr && cancel->activeSelf()) OnCancel();
}

void ChoiceView::SetChoiceButtons() {
    for (std::size_t i = 0; i < choiceButtons.size(); ++i)
        if (engine::Button* button = choiceButtons[i].Get())
            button->gameObject().SetActive(i < choices.size());
    int preset = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        engine::Button& button = ChoiceButton(i);
        button.gameObject().SetActive(true);
        if (engine::GameObject* picture = button.gameObject().Find("Picture"))
            if (engine::Image* image = picture->GetComponent<engine::Image>())
                image->SetSprite(choices[i].ChoiceSprite);
        if (engine::GameObject* cost = button.gameObject().Find("Label"))
            if (engine::Text* text = cost->GetComponent<engine::Text>())
                text->SetText(choices[i].IsUnlocked ? std::string() : choices[i].UnlockValue);
        if (choices[i].IsPresentlySet) preset = static_cast<int>(i);
    }
    selectedChoice = -1;
    OnChoiceSelected(preset);
    command->UpdateSaveState();  // the previewed look and the task's progress, before any tap
}

engine::Button& ChoiceView::ChoiceButton(std::size_t position) {
    if (position < choiceButtons.size())
        if (engine::Button* button = choiceButtons[position].Get()) return *button;
    engine::GameObject* holder = choiceButtonHolderGO.Get();
    if (holder == nullptr) holder = &gameObject();
    engine::Weak<ChoiceView> weak(this);
    const int index = static_cast<int>(position);
    const float x = (static_cast<float>(index) - 1.0f) * (kChoiceSize + kChoiceGap);
    engine::Button& button =
        PopupBuilder::LabelledButton(*holder, "Choice" + std::to_string(index), "", {x, 0.0f},
                                     {kChoiceSize, kChoiceSize}, kChoiceColour, [weak, index] {
                                         if (ChoiceView* view = weak.Get()) view->OnChoiceSelected(index);
                                     });
    engine::GameObject& picture = engine::GameObject::Create("Picture", &button.gameObject());
    picture.AddComponent<engine::RectTransform>().SetStretch({12.0f, 24.0f}, {-12.0f, -8.0f});
    engine::Image& image = picture.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    if (engine::GameObject* label = button.gameObject().Find("Label"))
        if (engine::RectTransform* rect = label->GetComponent<engine::RectTransform>())
            rect->SetStretch({0.0f, 0.0f}, {0.0f, -80.0f});
    if (position >= choiceButtons.size()) choiceButtons.resize(position + 1);
    choiceButtons[position] = &button;
    return button;
}

void ChoiceView::OnChoiceSelected(int position) {
    if (command == nullptr || position < 0 || position >= static_cast<int>(choices.size())) return;
    if (position == selectedChoice) return;  // the previewed choice takes no taps
    selectedChoice = position;
    PlayerChoiceInput::SetTaskChoiceIndex(choices[static_cast<std::size_t>(position)].ChoiceIndex);
    command->ExecuteCommandInstant([] { Logged("choice previewed"); });
    UpdateSelection();
    if (!command->IsCommandExecutable()) Logged("Premium Item");
}

void ChoiceView::UpdateSelection() {
    for (std::size_t i = 0; i < choiceButtons.size(); ++i) {
        engine::Button* button = choiceButtons[i].Get();
        if (button == nullptr) continue;
        const bool selected = static_cast<int>(i) == selectedChoice;
        if (engine::Image* base = button->gameObject().GetComponent<engine::Image>())
            base->color = selected ? kSelectedColour : kChoiceColour;
        button->interactable = !selected;
    }
}

void ChoiceView::OnApply() {
    ClickSound();
    if (command == nullptr) {
        HideView();
        return;
    }
    if (command->IsCommandExecutable()) {
        Execute();
        return;
    }
    engine::Weak<ChoiceView> weak(this);
    command->TryActivateExecution([weak](bool unlocked) {
        ChoiceView* view = weak.Get();
        if (view == nullptr || view->command == nullptr) return;
        if (!unlocked) {
            engine::Log::Error("Unlock Failed");
            return;
        }
        view->command->UpdateSaveState();  // the unlock is written
        view->Execute();
    });
}

void ChoiceView::Execute() {
    HideView();
    if (useInstantEffects) {
        Finish();
        return;
    }
    std::shared_ptr<BaseCommand> running = command;
    running->UndoCommandInstant([] { Logged("preview taken back"); });
    engine::Weak<ChoiceView> weak(this);
    running->ExecuteCommand([weak] {
        if (ChoiceView* view = weak.Get()) view->Finish();
    });
}

void ChoiceView::Finish() {
    std::shared_ptr<BaseCommand> finished = std::exchange(command, nullptr);
    if (finished != nullptr) {
        finished->UpdateSaveState();
        finished->ResetCommand();
    }
    Callback complete = std::exchange(onCommandComplete, nullptr);
    onCommandCancel = nullptr;
    if (complete) complete();
    PlayerChoiceInput::Reset();
}

void ChoiceView::OnCancel() {
    PlayerChoiceInput::Reset();
    if (std::shared_ptr<BaseCommand> cancelled = std::exchange(command, nullptr)) {
        cancelled->UndoCommandInstant([] { Logged("look put back"); });
        cancelled->ResetCommand();
    }
    Callback cancel = std::exchange(onCommandCancel, nullptr);
    onCommandComplete = nullptr;
    if (cancel) cancel();
    ClickSound();
    HideView();
}

ChoiceView& ChoiceView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ChoiceView", canvas);
    ChoiceView& view = root.AddComponent<ChoiceView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<ChoiceView> weak(&view);
    // Low on the screen, so the look being chosen stays in sight above it.
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 260.0f});
    if (engine::RectTransform* rect = panel.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, -300.0f});
    PopupBuilder::Label(panel, "Title", "Choose a look", {0.0f, 100.0f}, {440.0f, 44.0f}, 28.0f).bold = true;
    engine::GameObject& holder = engine::GameObject::Create("Choices", &panel);
    holder.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.5f}, {460.0f, kChoiceSize});
    view.choiceButtonHolderGO = &holder;
    view.applyButton = &PopupBuilder::LabelledButton(panel, "ApplyButton", "Apply", {90.0f, -95.0f},
                                                     {170.0f, 60.0f}, PopupBuilder::kButtonColour,
                                                     [weak] {
                                                         if (ChoiceView* target = weak.Get())
                                                             target->OnApply();
                                                     })
                            .gameObject();
    engine::GameObject& cancel =
        PopupBuilder::LabelledButton(panel, "CancelButton", "Cancel", {-90.0f, -95.0f}, {170.0f, 60.0f},
                                     PopupBuilder::kQuietButtonColour,
                                     [weak] {
                                         if (ChoiceView* target = weak.Get()) target->OnCancel();
                                     })
            .gameObject();
    cancel.SetActive(false);
    view.cancelButton = &cancel;
    return view;
}

}  // namespace game
