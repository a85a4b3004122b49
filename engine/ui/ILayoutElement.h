#pragma once

namespace engine {

/// Something that reports sizes to the layout: images and texts (their
/// natural size), layout groups (what their children need) and layout
/// elements (authored overrides). Negative values mean "no opinion"; the
/// highest layoutPriority with an opinion wins. The layout calls the two
/// input passes, children before parents, before it reads the sizes.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
    /// True: the object takes no part in its parent group's layout.
    virtual bool ignoreLayout() const { return false; }
};

/// Something that sets rects during the layout: groups set their children,
/// size fitters their own rect (self controllers run first on an object).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool IsSelfController() const { return false; }
};

}  // namespace engine
