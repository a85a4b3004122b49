#include "game/MainGame/LumaroMeta/Scripts/Commands/ConcurrentCommandGroup.h"

#include "engine/core/Log.h"

namespace game {

void ConcurrentCommandGroup::Play(CommandForm form, Callback done) {
    onComplete = std::move(done);
    if (commands.empty()) {
        Callback finished = std::move(onComplete);
        onComplete = nullptr;
        if (finished) finished();
        return;
    }
    const bool forward = form == CommandForm::Execute || form == CommandForm::ExecuteInstant;
    std::weak_ptr<ConcurrentCommandGroup> weak = weak_from_this();
    // Copied: an instant member's call back may run the group's completion inside the loop.
    std::vector<std::shared_ptr<BaseCommand>> members = commands;
    for (std::size_t i = 0; i < members.size(); ++i) {
        PlayForm(*members[i], form, [weak] {
            std::shared_ptr<ConcurrentCommandGroup> group = weak.lock();
            if (group == nullptr) return;
            ++group->totalCommandsExecutionCompleted;
            if (group->totalCommandsExecutionCompleted < static_cast<int>(group->commands.size())) return;
            group->totalCommandsExecutionCompleted = 0;
            Callback finished = std::move(group->onComplete);
            group->onComplete = nullptr;
            if (finished) finished();
        });
        if (forward)
            engine::Log::Info("<color='yellow'>" + members[i]->GetDesc() + " " + std::to_string(i) +
                              " length </color>");
    }
}

void ConcurrentCommandGroup::ExecuteSaveFilter() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->ExecuteSaveFilter();
}

void ConcurrentCommandGroup::UpdateSaveState() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->UpdateSaveState();
}

void ConcurrentCommandGroup::ResetCommand() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->ResetCommand();
}

std::string ConcurrentCommandGroup::GetDesc() const {
    std::string text = "Made of ";
    for (const std::shared_ptr<BaseCommand>& member : commands)
        text += member->GetDesc() + "_";
    return text;
}

std::string ConcurrentCommandGroup::GetFilterDesc() const {
    std::string text = "Concurrent Group filter Desc \n";
    for (const std::shared_ptr<BaseCommand>& member : commands)
        text += member->GetFilterDesc();
    return text;
}

}  // namespace game
