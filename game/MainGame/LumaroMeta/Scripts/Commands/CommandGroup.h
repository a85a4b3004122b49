#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandForm.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/GROUP_OPERATION_TYPE.h"

namespace game {

class TaskDataSO;
struct TaskOperationData;

/// What the two command groups share: their members in authored order, the
/// record steps and descriptions walked first to last, and the four plays
/// handed to one Play of the group's own kind. A group has no choices, is
/// always executable and never answers an unlock request. Shared-owned by its
/// task, like every command: a member's late call back finds the group gone
/// and does nothing.
class CommandGroup : public BaseCommand, public std::enable_shared_from_this<CommandGroup> {
public:
    std::vector<std::shared_ptr<BaseCommand>> commands;

    void SetCommands(std::vector<std::shared_ptr<BaseCommand>> members) { commands = std::move(members); }

    /// The group of a task's several operations: sequential or concurrent by
    /// its type, logged with its members; none for any other type.
    static std::shared_ptr<CommandGroup> Create(GROUP_OPERATION_TYPE type,
                                                std::vector<std::shared_ptr<BaseCommand>> members);
    /// A task's command, as both factories build it: its one operation's
    /// command, or a group of one member per operation (bound with bind), or
    /// none for several operations without a group type. Throws
    /// std::logic_error "Operation data null at task <title>" for a task
    /// without operations.
    static std::shared_ptr<BaseCommand> ForTask(
        const TaskDataSO& task,
        const std::function<std::shared_ptr<BaseCommand>(const TaskOperationData&)>& operationCommand,
        const std::function<void(BaseCommand&)>& bind);

    void ExecuteCommand(Callback done) final { Play(CommandForm::Execute, std::move(done)); }
    void UndoCommand(Callback done) final { Play(CommandForm::Undo, std::move(done)); }
    void ExecuteCommandInstant(Callback done) final { Play(CommandForm::ExecuteInstant, std::move(done)); }
    void UndoCommandInstant(Callback done) final { Play(CommandForm::UndoInstant, std::move(done)); }
    void ExecuteSaveFilter() final;
    void UpdateSaveState() final;
    void ResetCommand() final;
    /// "Made of " and each member's description followed by "_".
    std::string GetDesc() const final;
    /// The group's header, then each member's filter text.
    std::string GetFilterDesc() const final;

protected:
    /// Plays the form on the members and calls back once they have all played.
    virtual void Play(CommandForm form, Callback done) = 0;
    virtual const char* FilterHeader() const = 0;

    /// Runs and clears the stored call back of the running play.
    static void Finish(Callback& onComplete);
    /// A weak handle to this group as its own kind, for the members' call backs.
    template <class G>
    std::weak_ptr<G> WeakSelf() {
        return std::static_pointer_cast<G>(weak_from_this().lock());
    }
};

}  // namespace game
