/*
 * Holds sizes set by hand and serves them to the layout through ILayoutElement. The getters return
 * stored fields, so the two layout input passes stay the empty defaults. The size setters share
 * one helper that ignores equal values, while priority and ignoreLayout mark the layout dirty on
 * each call.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

/// Authored sizes for one object that override what its graphics report
/// (priority 1 by default). -1 = no opinion. ignoreLayout takes the object
/// out of its parent group. Every setter marks the layout dirty.
class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    bool ignoreLayout() const override { return ignoreLayout_; }

    void SetMinWidth(float v) { Change(minWidth_, v); }
    void SetMinHeight(float v) { Change(minHeight_, v); }
    void SetPreferredWidth(float v) { Change(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Change(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Change(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Change(flexibleHeight_, v); }
    void SetLayoutPriority(int v);
    void SetIgnoreLayout(bool v);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

protected:
    // Switching the component on or off asks for a new layout, as a setter does.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Takes the field by reference, so one check serves all six sizes.
    void Change(float& field, float value);

    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // One above the interface's default of 0, so an authored size wins over an element that keeps
    // the default, while a size left at -1 lets the other one's value through.
    int layoutPriority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace engine
