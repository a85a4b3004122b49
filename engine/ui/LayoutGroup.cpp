/*
 * Holds what layout groups share: padding, alignment, the children taking part and the totals per
 * axis. The horizontal input pass refreshes the child list, and later steps read it back through
 * weak references, so that pass has to run before rectChildren() is used. Derived groups store
 * their totals per axis and turn GetStartOffset into child positions. Changing padding or
 * alignment, enabling and disabling each mark the layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::Awake() {
    if (GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

void LayoutGroup::OnEnable() {
    UiSystem::Get().RegisterLayoutGroup(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UiSystem::Get().UnregisterLayoutGroup(*this);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    UiSystem::MarkLayoutDirty(gameObject());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    SetDirty();
}

RectTransform* LayoutGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> found;
    for (GameObject* child : gameObject().Children()) {
        if (!child->activeInHierarchy()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr || LayoutUtility::IgnoresLayout(*rect)) continue;
        found.push_back(rect);
    }
    return found;
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> found;
    for (const Weak<RectTransform>& child : children_) {
        // A reference that no longer resolves is skipped, so the result can be shorter than
        // children_.
        if (RectTransform* rect = child.Get()) found.push_back(rect);
    }
    return found;
}

// An override that needs rectChildren() has to call this version, since nothing else here fills
// children_.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (RectTransform* rect : CollectChildren())
        children_.emplace_back(rect);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The enum is read as a 3 by 3 grid numbered row by row, so its order matters: value 5 is
    // column 2, row 1, giving 1.0 horizontally and 0.5 vertically.
    int value = static_cast<int>(childAlignment_);
    return axis == 0 ? (value % 3) * 0.5f : (value / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rect = rectTransform();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rect != nullptr ? (axis == 0 ? rect->size().x : rect->size().y) : 0.0f;
    // Surplus goes negative when the content overflows: 100 available and 120 required, centred,
    // shifts the start by -10, which splits the overflow over both sides.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

}  // namespace engine
