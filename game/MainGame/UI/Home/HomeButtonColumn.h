#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// One of the two columns of feature buttons down the sides of the home: the
/// live events' on the left edge, the daily features' on the right. A feature
/// puts its button in with Add (or builds it straight under Content()); the
/// column stacks the shown buttons from the top in the order they were added,
/// centred in its width (a wider one shrunk to fit), and leaves no gap for a
/// hidden one. When more are
/// shown than fit above the bottom row, the column scrolls (drag it up and
/// down); its buttons never reach the room's middle or the bottom row.
/// Lives on the column's own object under the home panel.
class HomeButtonColumn final : public engine::Behaviour {
public:
    static constexpr float kWidth = 124.0f;    // a button up to this wide fits
    static constexpr float kSpacing = 10.0f;   // between two buttons
    static constexpr float kEdgeInset = 8.0f;  // from the screen's side edge

    engine::Weak<engine::RectTransform> content;  // the buttons' parent, inside the scroll view

    /// Moves button into the column, under those added before; its size stays.
    void Add(engine::GameObject& button);
    /// The buttons' parent, for a template that builds its button in place.
    engine::GameObject& Content();
    /// The buttons shown now.
    int ShownCount() const;
    /// Stacks the shown buttons from the top and sizes the scroll content;
    /// runs every late update, so a button shown or hidden moves the rest.
    void Arrange();

    /// The column's object (named name) on the panel's left or right edge,
    /// from top (a distance from the panel's top edge, under the top bar) down
    /// to bottom (a distance from its bottom edge, above the bottom row).
    static HomeButtonColumn& Template(engine::GameObject& panel, const std::string& name, bool leftEdge,
                                      float top, float bottom);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HomeButtonColumn>(*this);
    }

protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace game
