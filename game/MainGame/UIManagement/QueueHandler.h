#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/UIManagement/IQueueElement.h"

namespace game {

/// The one-at-a-time queue of popups that must not overlap. The head is the
/// popup that is open or opening; the others wait and open in the order they
/// were queued, each when the one before it has finished closing. One per
/// run, on the persistent objects; reach it through QueueHandler::Instance().
class QueueHandler final : public Manager<QueueHandler> {
public:
    /// Ignored when the element already waits; otherwise appended, and opened
    /// at once when it is now the only entry.
    void AddToQueue(IQueueElement& element);
    /// Removes the element if present; then opens the head unless its view is active.
    void DequeueView(IQueueElement& element);
    bool IsInQueue(const IQueueElement& element) const;
    int QueueCount() const { return static_cast<int>(queue.size()); }

protected:
    /// Drops destroyed entries: a popup destroyed before it closed would
    /// otherwise hold the queue for ever.
    void Update() override;

private:
    void OpenHeadUnlessActive();

    std::vector<engine::Weak<IQueueElement>> queue;  // head first
};

}  // namespace game
