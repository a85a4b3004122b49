#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// Base of every counter of the top bar and of the event views: the reward
/// id it shows and its own canvas, whose sorting order decides whether the
/// counter draws above a popup. A popup about a currency lifts the matching
/// counter (highlight) and puts it back when it closes. On the counter's
/// object for as long as the bar that holds it.
class TopBarElement : public engine::Behaviour {
public:
    static constexpr int kHighlightSortingOrder = 450;  // above every popup canvas

    ComponentId id;                           // the reward id shown; set by the template
    engine::Weak<engine::Animator> animator;  // may be empty
    std::string wobbleAnimationID;            // state played by PlayWobbleAnimation
    engine::Weak<engine::Canvas> canvas;      // the element's own canvas (override sorting on)
    int defaultSortingOrder = 0;              // captured by Init

    /// Remembers the canvas's current order as the one to return to.
    virtual void Init();
    virtual void PlayWobbleAnimation();

    const std::string& Id() const { return id.stringId; }
    void SetActive(bool flag) { gameObject().SetActive(flag); }
    void HighlightElement() { SetSorting(kHighlightSortingOrder); }
    void ResetHighlight() { SetSorting(defaultSortingOrder); }
    void SetHighlight(bool flag) { flag ? HighlightElement() : ResetHighlight(); }
    void SetSorting(int order);
    int SortingOrder() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TopBarElement>(*this);
    }
};

}  // namespace game
