#pragma once

namespace game {

/// The role of a popup that must not overlap other popups: it opens through
/// the QueueHandler, which calls OnOpenResponseReceived when its turn has
/// come. Implemented by view classes next to BaseView; the queue keeps only
/// Weak handles to it.
class IQueueElement {
public:
    virtual ~IQueueElement() = default;

    /// The view's turn: it fills itself and calls BaseView::ShowView.
    virtual void OnOpenResponseReceived() = 0;
};

}  // namespace game
