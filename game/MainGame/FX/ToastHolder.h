#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/FX/TaskFeedbackToastMessage.h"

namespace game {

/// The progress toasts of the features that count tasks, one each, so a gem
/// bank report and a daily task report can show at once. On the object that
/// ToastMessageHandler::toastHolder names (the toast canvas's "ToastHolder"),
/// for the whole run.
class ToastHolder final : public engine::Behaviour {
public:
    engine::Weak<TaskFeedbackToastMessage> bonusBankToastMessage;
    engine::Weak<TaskFeedbackToastMessage> dailyTaskToastMessage;

    /// The holder of the toast handler; none before it is built.
    static ToastHolder* Instance();

    /// Builds the holder stretched over the toast canvas, with its two
    /// toasts hidden at their places on the left edge, and names it the
    /// handler's toastHolder.
    static ToastHolder& Template(engine::GameObject& toastCanvas);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToastHolder>(*this); }
};

}  // namespace game
