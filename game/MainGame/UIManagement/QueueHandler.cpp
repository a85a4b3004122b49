/*
 * Holds popups in a vector whose front entry is the one allowed to be open. An entry keeps its
 * place while its popup is open; it leaves through DequeueView, which BaseView calls at the end of
 * closing, or through Update once its object is destroyed. When the front changes, the new one is
 * told to open.
 */
#include "game/MainGame/UIManagement/QueueHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

void QueueHandler::AddToQueue(IQueueElement& element) {
    if (IsInQueue(element)) return;
    queue.emplace_back(&element);
    // With one popup open, a second makes the size 2 and waits for the first one's DequeueView.
    if (queue.size() == 1) element.OnOpenResponseReceived();
}

void QueueHandler::DequeueView(IQueueElement& element) {
    std::erase_if(queue, [&](const engine::Weak<IQueueElement>& entry) { return entry.Get() == &element; });
    OpenHeadUnlessActive();
}

bool QueueHandler::IsInQueue(const IQueueElement& element) const {
    return std::any_of(queue.begin(), queue.end(),
                       [&](const engine::Weak<IQueueElement>& entry) { return entry.Get() == &element; });
}

void QueueHandler::OpenHeadUnlessActive() {
    if (queue.empty()) return;
    IQueueElement* head = queue.front().Get();
    if (head == nullptr) return;  // dropped by the next Update
    BaseView* view = dynamic_cast<BaseView*>(head);
    if (view == nullptr) {
        engine::Log::Error("[Queue Handling] the head of the popup queue is not a view");
        return;
    }
    // DequeueView may have removed a waiting entry, or none; this test keeps an open head from
    // being opened twice.
    if (!view->IsActive()) head->OnOpenResponseReceived();
}

void QueueHandler::Update() {
    // Read before the erase, which would bring a living entry to the front. If only waiting popups
    // died, the head is left alone.
    bool headDied = !queue.empty() && queue.front().Get() == nullptr;
    std::size_t before = queue.size();
    std::erase_if(queue, [](const engine::Weak<IQueueElement>& entry) { return entry.Get() == nullptr; });
    if (queue.size() == before) return;
    engine::Log::Warning("[Queue Handling] dropped " + std::to_string(before - queue.size()) +
                         " destroyed popup(s) from the queue");
    if (headDied) OpenHeadUnlessActive();
}

}  // namespace game
