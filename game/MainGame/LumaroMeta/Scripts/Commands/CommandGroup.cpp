/*
 * Builds a task's command from its operation data and walks a group's members for the record steps
 * and the texts. ForTask hands back the operation's own command when the data is no command group;
 * otherwise it makes one command per operation, lets Create wrap them, and binds the group last.
 * The plays themselves are left to the sequential and concurrent kinds, which end through Finish.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandGroup.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ConcurrentCommandGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/SequentialCommandGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"

namespace game {

std::shared_ptr<CommandGroup> CommandGroup::Create(GROUP_OPERATION_TYPE type,
                                                   std::vector<std::shared_ptr<BaseCommand>> members) {
    std::shared_ptr<CommandGroup> group;
    std::string title;
    if (type == GROUP_OPERATION_TYPE::SEQUENTIAL) {
        group = std::make_shared<SequentialCommandGroup>();
        title = "Generated Sequential Group ";
    } else if (type == GROUP_OPERATION_TYPE::CONCURRENT) {
        group = std::make_shared<ConcurrentCommandGroup>();
        title = "Generated Group ";
    } else {
        return nullptr;
    }
    std::string descs;
    // The text is put together before the members are moved into the group, as the move leaves
    // this vector without them.
    for (const std::shared_ptr<BaseCommand>& member : members)
        descs += member->GetDesc() + ", ";
    engine::Log::Info(title + descs);
    group->SetCommands(std::move(members));
    return group;
}

std::shared_ptr<BaseCommand> CommandGroup::ForTask(
    const TaskDataSO& task,
    const std::function<std::shared_ptr<BaseCommand>(const TaskOperationData&)>& operationCommand,
    const std::function<void(BaseCommand&)>& bind) {
    const TaskOperationGroupData& group = task.operationGroupData;
    // Checked first because the single-operation path below takes front(), which needs at least
    // one entry.
    if (group.taskOperationsData.empty())
        throw std::logic_error("Operation data null at task " + task.taskTitle);
    // Data that is no command group is answered from its first operation alone, and bind is not
    // called for it here.
    if (!group.IsCommandGroup()) return operationCommand(group.taskOperationsData.front());
    std::vector<std::shared_ptr<BaseCommand>> members;
    for (const TaskOperationData& operation : group.taskOperationsData)
        members.push_back(operationCommand(operation));
    std::shared_ptr<CommandGroup> made = Create(group.groupOperationType, std::move(members));
    if (made != nullptr) bind(*made);
    return made;
}

// Members record in authored order, so a later one reads a saved look that already holds the
// earlier ones' changes.
void CommandGroup::ExecuteSaveFilter() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->ExecuteSaveFilter();
}

void CommandGroup::UpdateSaveState() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->UpdateSaveState();
}

void CommandGroup::ResetCommand() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->ResetCommand();
}

std::string CommandGroup::GetDesc() const {
    std::string text = "Made of ";
    for (const std::shared_ptr<BaseCommand>& member : commands)
        text += member->GetDesc() + "_";
    return text;
}

std::string CommandGroup::GetFilterDesc() const {
    std::string text = std::string(FilterHeader()) + "\n";
    for (const std::shared_ptr<BaseCommand>& member : commands)
        text += member->GetFilterDesc();
    return text;
}

void CommandGroup::Finish(Callback& onComplete) {
    // The stored callback is emptied before it runs. A callback that plays the group again stores
    // a new one, and clearing afterwards would wipe that.
    Callback finished = std::move(onComplete);
    onComplete = nullptr;
    if (finished) finished();
}

}  // namespace game
