#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ChoiceItemData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class BaseCommand;
class TaskDataSO;

/// The popup where the player picks the look of a task with choices. It
/// opens on the look in place (the first choice when none is), previewed and
/// saved with the task's progress; a tap previews another choice at once;
/// Apply keeps the previewed one, unlocking a locked choice first and, on a
/// first visit, playing it with its effects. Opened right after a choice task
/// is paid (first visit: no cancel, the back key does nothing) and again from
/// the task's edit button (second visit: Cancel and the back key put the old
/// look back). Opens through the popup queue. A view of GameplayUIManager.
class ChoiceView final : public BaseView, public IStackElement, public IQueueElement {
public:
    using Callback = std::function<void()>;

    engine::Weak<engine::GameObject> applyButton;   // set by the template
    engine::Weak<engine::GameObject> cancelButton;  // shown on a second visit only
    engine::Weak<engine::GameObject> choiceButtonHolderGO;
    std::vector<engine::Weak<engine::Button>> choiceButtons;  // made as needed and kept
    Callback onCommandComplete;
    Callback onCommandCancel;
    std::shared_ptr<TaskDataSO> taskData;
    std::shared_ptr<BaseCommand> command;  // the task's choice command while the popup works
    bool useInstantEffects = false;        // a second visit
    std::vector<ChoiceItemData> choices;
    int selectedChoice = -1;  // position in choices of the previewed one

    /// Keeps the task and the callbacks (either may be empty), sets the
    /// choices up (previewed and saved) and queues the popup.
    void ShowView(std::shared_ptr<TaskDataSO> task, bool secondVisit, Callback onComplete, Callback onCancel);
    void OnOpenResponseReceived() override;  // opens; the camera frames the task
    void OnBackClick() override;             // cancels on a second visit only
    void OnChoiceSelected(int position);     // previews that choice
    void OnApply();
    void OnCancel();

    static ChoiceView& Template(engine::GameObject& canvas);

private:
    void SetChoiceButtons();
    void UpdateSelection();
    void Execute();
    void Finish();
    engine::Button& ChoiceButton(std::size_t position);
};

}  // namespace game
