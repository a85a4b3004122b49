/*
 * Answers size queries for one object by scanning its components and merging what the layout
 * elements report. The size getters differ only in the value they read; the shared scan settles
 * priorities and ties. Nothing is cached, so a result reflects what the elements hold at that
 * moment, and elements that compute their sizes in the input pass must have run it first.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool Counts(Component* component) {
    Behaviour* behaviour = dynamic_cast<Behaviour*>(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

float Property(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& read,
               float fallback) {
    float best = fallback;
    // Starts below ordinary priorities, negative ones included, so the first element with a value
    // replaces the fallback.
    int bestPriority = -1 << 30;
    for (const std::unique_ptr<Component>& component : rect.gameObject().Components()) {
        if (component->IsBeingDestroyed()) continue;
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (element == nullptr || !Counts(component.get())) continue;
        float value = read(*element);
        // A negative value means no opinion and drops out before priority counts: -1 at priority 5
        // leaves 40 at priority 0 in force.
        if (value < 0.0f) continue;
        int priority = element->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return Property(
        rect,
        [axis](const ILayoutElement& e) {
            // The min is folded in per element, before priorities are compared, so an element with
            // min 50 and preferred -1 reports 50.
            return axis == 0 ? std::max(e.minWidth(), e.preferredWidth())
                             : std::max(e.minHeight(), e.preferredHeight());
        },
        0.0f);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); },
        0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const std::unique_ptr<Component>& component : rect.gameObject().Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (element != nullptr && Counts(component.get()) && element->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
