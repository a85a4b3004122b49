#pragma once
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class LayoutGroup;
class World;

/// The canvas module's per-world state: the screen size the canvases fill and
/// the layout's dirty flag. Made on first use for the current world and kept
/// alive by the frame system it registers, so it goes with its world. Each
/// frame, after LateUpdate, it keeps the enabled root canvases (which register
/// themselves) fitted to the screen and, when
/// something changed, rebuilds the layout of each rect tree that changed,
/// once (a tree is a root object and everything below it).
class UiSystem final {
public:
    /// The state of World::Current(); made (with its frame system) on first use.
    static UiSystem& Get();
    /// Marks the current world's layout dirty, if the module is in use at all.
    static void MarkLayoutDirty();
    /// The same for the tree that holds the object only: a loading bar that
    /// grows each frame relays its own screen, not every popup of the game.
    static void MarkLayoutDirty(GameObject& object);

    Vector2 screenSize() const { return screenSize_; }
    /// The logical screen's size in pixels; engine::Screen's size when the
    /// state is made (540 x 960 without one), until the app says otherwise.
    void SetScreenSize(float width, float height);

    void SetLayoutDirty() {
        if (!rebuilding_) layoutDirty_ = true;
    }
    void SetLayoutDirty(GameObject& object);
    bool layoutDirty() const { return layoutDirty_ || !dirtyRoots_.empty(); }
    bool rebuilding() const { return rebuilding_; }

    void RegisterLayoutGroup(LayoutGroup& group);
    void UnregisterLayoutGroup(LayoutGroup& group);

    /// Fits root canvases and rebuilds the layout if dirty: what the frame
    /// system runs. Tests and screenshots may call it directly.
    void Refresh();

    // Guard for one rebuild: changes made by the layout itself do not re-dirty it.
    void BeginRebuild() { ++rebuildDepth_, rebuilding_ = true; }
    void EndRebuild() { rebuilding_ = --rebuildDepth_ > 0; }

private:
    UiSystem() = default;
    void CheckGroupChildren();
    void RebuildAll();
    bool TreeIsDirty(const GameObject& root) const;

    World* world_ = nullptr;
    Vector2 screenSize_{540.0f, 960.0f};
    bool layoutDirty_ = true;  // every tree
    // Trees marked since the last rebuild: the roots their objects stood under
    // then (compared, never followed: a root may be gone), and the objects, whose
    // roots are looked up again at the rebuild in case they moved to another tree.
    std::vector<const GameObject*> dirtyRoots_;
    std::vector<Weak<GameObject>> dirtyObjects_;
    bool rebuilding_ = false;
    int rebuildDepth_ = 0;
    std::vector<Weak<LayoutGroup>> groups_;
};

}  // namespace engine
