#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

/// Padding inside a layout group's rect, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

/// Base of the groups that place their active children: the built-in
/// horizontal, vertical and grid groups and any the game defines. The layout
/// calls, per axis, the input pass (children before parents: report what the
/// group needs through SetLayoutInputForAxis) and then the set pass (parents
/// before children: place rectChildren() with SetChildAlongAxis). Positions
/// along an axis are measured from the left edge and from the top edge. A
/// disabled group places nothing; its children keep their last rects.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    // ILayoutElement: the group's totals from the last input pass.
    void CalculateLayoutInputHorizontal() override;  // base: collects rectChildren
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    RectTransform* rectTransform() const;
    /// The active children that take part, in sibling order (from the last input pass).
    std::vector<RectTransform*> rectChildren() const;
    /// The same list read now from the hierarchy.
    std::vector<RectTransform*> CollectChildren() const;

    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// 0 = start (left/top), 0.5 = centre, 1 = end (right/bottom).
    float GetAlignmentOnAxis(int axis) const;
    /// Where content of this size (padding excluded) starts along the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Anchors the child to the top-left on that axis and places it at pos from that edge.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<Weak<RectTransform>> children_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace engine
