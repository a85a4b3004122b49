#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/ApplyButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/CancelButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/OptionButtonHandler.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class CurrencyBar;
class TaskDataSO;

/// The popup where the player picks the look of a task with choices. It
/// opens on the look in place (the first choice when none is), previewed and
/// saved with the task's progress; a tap previews another choice at once;
/// Apply keeps the previewed one, asking first and paying for a locked one
/// and, on a first visit, playing it with its effects. Opened right after a
/// choice task is paid (first visit: no cancel, the back key does nothing)
/// and again from the task's edit button (second visit: Cancel and the back
/// key put the old look back). Shows the notes counter while a look costs
/// notes. Opens through the popup queue. A view of GameplayUIManager.
class ChoiceView final : public BaseView, public IStackElement, public IQueueElement {
public:
    using Callback = std::function<void()>;

    engine::Weak<ApplyButton> applyButton;
    engine::Weak<CancelButton> cancelButton;  // shown on a second visit only
    engine::Weak<OptionButtonHandler> choiceButtonHandler;
    engine::Weak<CurrencyBar> noteBar;
    Callback onCommandComplete;
    Callback onCommandCancel;
    std::shared_ptr<TaskDataSO> taskData;
    bool isCurrencyActive = false;

    /// Keeps the task and the callbacks (either may be empty), sets the
    /// choices up (previewed and saved) and queues the popup.
    void ShowView(std::shared_ptr<TaskDataSO> task, bool secondVisit, Callback onComplete, Callback onCancel);
    void OnOpenResponseReceived() override;  // opens; the camera frames the task
    void HideView(std::function<void()> onHidden = {}) override;
    void OnBackClick() override;  // cancels on a second visit only
    void OnApply();
    void OnCancel();
    /// A tap on the look button at that position.
    void OnChoiceSelected(int position);

    static ChoiceView& Template(engine::GameObject& canvas);

private:
    void SetCurrencyBar();
    void CloseUnlockQuestion();
};

}  // namespace game
