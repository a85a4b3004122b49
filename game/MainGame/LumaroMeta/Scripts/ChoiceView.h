#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/ApplyButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/CancelButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/OptionButtonHandler.h"
#include "game/MainGame/UI/TopBar/CurrencyBar.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class TaskDataSO;

/// The popup where the player picks the look of a task with choices, one
/// button per look (OptionButtonHandler does the looks' work). It opens on
/// the look in place, previewed and saved; Apply keeps the previewed look.
/// Opened right after a choice task is paid (first visit: no cancel, the back
/// key does nothing) and again from the task's edit button (second visit:
/// Cancel and the back key put the old look back). While the task has a look
/// paid with notes, the popup shows the player's notes, counting down as a
/// look is bought. Opens through the popup queue. A view of GameplayUIManager.
class ChoiceView final : public BaseView, public IStackElement, public IQueueElement {
public:
    using Callback = std::function<void()>;

    engine::Weak<ApplyButton> applyButton;  // set by the template
    engine::Weak<CancelButton> cancelButton;
    engine::Weak<OptionButtonHandler> choiceButtonHandler;
    engine::Weak<CurrencyBar> noteBar;  // the notes counter inside the popup
    Callback onCommandComplete;
    Callback onCommandCancel;
    std::shared_ptr<TaskDataSO> taskData;
    bool isCurrencyActive = false;  // whether the notes counter is on now

    /// Keeps the task and the callbacks (either may be empty), sets the
    /// looks up (previewed and saved) and queues the popup.
    void ShowView(std::shared_ptr<TaskDataSO> task, bool secondVisit, Callback onComplete, Callback onCancel);
    void HideView(std::function<void()> onHidden = {}) override;  // the counter stops listening first
    void OnOpenResponseReceived() override;                       // opens; the camera frames the task
    void OnBackClick() override;                                  // cancels on a second visit only
    /// Hands the completion on for this press; it reaches the caller once,
    /// when a look is applied, however many presses that takes.
    void OnApply();
    void OnCancel(std::function<void()> onHidden = {});

    static ChoiceView& Template(engine::GameObject& canvas);

private:
    bool IsSecondVisit() const;
    /// The notes counter is on while the task has a look paid with notes, and reads the wallet.
    void SetCurrencyBar(BaseCommand* command);
};

}  // namespace game
