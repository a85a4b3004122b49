#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"

namespace game {

/// A fill bar with its "current/total" or percentage label: the daily
/// tasks' widget, popup and rows, and the gem bank's bar. Shows what it is
/// told, never animates. On the bar's object, set up by the view's template.
class ProgressBarView final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> _progressText;  // may be empty
    engine::Weak<UIPerfectFill> _fill;         // may be empty

    /// "current/total"; the bar at current / total, empty for a total of 0.
    void SetProgress(int current, int total);
    /// "percent%"; the bar at percent / 100.
    void SetPercentage(int percent);
    float FillValue() const;

    /// A track with its fill and a centred label, stretched over parent,
    /// which is width canvas units wide.
    static ProgressBarView& Template(engine::GameObject& parent, float width, float fontSize);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ProgressBarView>(*this);
    }
};

}  // namespace game
