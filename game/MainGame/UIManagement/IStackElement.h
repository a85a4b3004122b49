#pragma once

namespace game {

/// The role of a view that joins the back stack while it is shown: the back
/// key calls OnBackClick on the top entry. Implemented by view classes next
/// to BaseView; the StackHandler keeps only Weak handles to it.
class IStackElement {
public:
    virtual ~IStackElement() = default;

    /// What the back key does to this view. By default the view hides itself
    /// through its virtual HideView with no callback; an element that is not
    /// a view logs an error, having nothing to hide.
    virtual void OnBackClick();
};

}  // namespace game
