/*
 * Starts the form on each member in one loop and counts the members' callbacks until the count
 * reaches the group's size. With three members the first two callbacks leave the count at 1 and 2,
 * and the third runs the completion.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ConcurrentCommandGroup.h"

#include "engine/core/Log.h"

namespace game {

void ConcurrentCommandGroup::Play(CommandForm form, Callback done) {
    onComplete = std::move(done);
    // Without members no callback would ever arrive to end the play, so it ends here.
    if (commands.empty()) {
        Finish(onComplete);
        return;
    }
    const bool forward = form == CommandForm::Execute || form == CommandForm::ExecuteInstant;
    std::weak_ptr<ConcurrentCommandGroup> weak = WeakSelf<ConcurrentCommandGroup>();
    // Copied: an instant member's call back may run the group's completion inside the loop.
    std::vector<std::shared_ptr<BaseCommand>> members = commands;
    for (std::size_t i = 0; i < members.size(); ++i) {
        PlayForm(*members[i], form, [weak] {
            std::shared_ptr<ConcurrentCommandGroup> group = weak.lock();
            if (group == nullptr) return;
            ++group->totalCommandsExecutionCompleted;
            if (group->totalCommandsExecutionCompleted < static_cast<int>(group->commands.size())) return;
            // Zeroed before the completion runs, since that may start the group again and must
            // count from 0.
            group->totalCommandsExecutionCompleted = 0;
            Finish(group->onComplete);
        });
        if (forward)
            engine::Log::Info("<color='yellow'>" + members[i]->GetDesc() + " " + std::to_string(i) +
                              " length </color>");
    }
}

}  // namespace game
