#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandGroup.h"

namespace game {

/// A task's several operations all started at once, first to last, in every
/// form; it calls back once, when the last of them has called back, in
/// whichever order they finish.
class ConcurrentCommandGroup final : public CommandGroup {
public:
    int totalCommandsExecutionCompleted = 0;
    Callback onComplete;

protected:
    void Play(CommandForm form, Callback done) override;
    const char* FilterHeader() const override { return "Concurrent Group filter Desc "; }
};

}  // namespace game
