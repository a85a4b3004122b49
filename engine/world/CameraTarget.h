#pragma once

namespace engine {

class Painter;

/// Where a camera draws instead of the screen: a render texture. The owner
/// keeps it alive (cameras hold it shared) and reads its pixels after the
/// world was drawn. WorldDrawer begins and ends a frame on its painter for
/// each camera that targets it, before the screen cameras are drawn.
class CameraTarget {
public:
    virtual ~CameraTarget() = default;
    virtual int width() const = 0;   // pixels
    virtual int height() const = 0;  // pixels
    virtual Painter& painter() = 0;
};

}  // namespace engine
