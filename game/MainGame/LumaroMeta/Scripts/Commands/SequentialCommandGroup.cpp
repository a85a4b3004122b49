/*
 * Plays a group's commands as a chain: each one's completion advances the shared index and starts
 * the next. A member that never calls back therefore stops the chain at its place.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/SequentialCommandGroup.h"

#include "engine/core/Log.h"

namespace game {
namespace {

const char* LogVerb(CommandForm form) {
    switch (form) {
        case CommandForm::Execute:
            return "Executing";
        case CommandForm::ExecuteInstant:
            return "Instant Executing";
        case CommandForm::Undo:
            return "Undo";
        case CommandForm::UndoInstant:
            return "UndoInstant";
    }
    return "";
}

}  // namespace

void SequentialCommandGroup::Play(CommandForm form, Callback done) {
    onComplete = std::move(done);
    if (commands.empty()) {
        Finish(onComplete);
        return;
    }
    PlayCurrent(form);
}

void SequentialCommandGroup::PlayCurrent(CommandForm form) {
    BaseCommand& member = *commands[presentCommandIndex];
    engine::Log::Info(std::string(LogVerb(form)) + " --> " + member.GetDesc() + " idx-> " +
                      std::to_string(presentCommandIndex));
    // The callback holds the group weakly because the group owns the member that receives it; if
    // the group is gone, the chain just ends.
    std::weak_ptr<SequentialCommandGroup> weak = WeakSelf<SequentialCommandGroup>();
    PlayForm(member, form, [weak, form] {
        std::shared_ptr<SequentialCommandGroup> group = weak.lock();
        if (group == nullptr) return;
        ++group->presentCommandIndex;
        if (group->presentCommandIndex < static_cast<int>(group->commands.size())) {
            group->PlayCurrent(form);
            return;
        }
        // With three members the index runs 0, 1, 2 and reaches 3 here. It is reset before the
        // callback, which may start the group again.
        group->presentCommandIndex = 0;
        Finish(group->onComplete);
    });
}

}  // namespace game
