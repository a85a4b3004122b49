#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The state of the world that made it. The world's frame system holds the
// only strong reference, so the state goes when the world does.
std::weak_ptr<UiSystem>& CurrentState() {
    static std::weak_ptr<UiSystem> state;
    return state;
}
World*& CurrentWorld() {
    static World* world = nullptr;
    return world;
}

const GameObject& RootOf(const GameObject& object) {
    const GameObject* root = &object;
    while (root->parent() != nullptr)
        root = root->parent();
    return *root;
}

void NoteRoot(std::vector<const GameObject*>& roots, const GameObject& object) {
    const GameObject* root = &RootOf(object);
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
}

void RebuildTree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        return;
    }
    for (GameObject* child : object.Children())
        RebuildTree(*child);
}

}  // namespace

UiSystem& UiSystem::Get() {
    World* world = World::Current();
    std::shared_ptr<UiSystem> state = CurrentState().lock();
    if (state != nullptr && CurrentWorld() == world) return *state;
    state = std::shared_ptr<UiSystem>(new UiSystem());
    state->world_ = world;
    // Start from the screen the app reported, so canvases made before anyone
    // sets a size already fit it.
    if (Screen::width() > 0 && Screen::height() > 0)
        state->screenSize_ = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    CurrentState() = state;
    CurrentWorld() = world;
    if (world != nullptr) {
        world->AddSystem(FramePhase::AfterLateUpdate, [state] { state->Refresh(); });
    } else {
        // No world: keep the state alive for the program, nothing runs it.
        static std::shared_ptr<UiSystem> orphan;
        orphan = state;
    }
    return *state;
}

void UiSystem::MarkLayoutDirty() {
    std::shared_ptr<UiSystem> state = CurrentState().lock();
    if (state != nullptr && CurrentWorld() == World::Current()) state->SetLayoutDirty();
}

void UiSystem::MarkLayoutDirty(GameObject& object) {
    std::shared_ptr<UiSystem> state = CurrentState().lock();
    if (state != nullptr && CurrentWorld() == World::Current()) state->SetLayoutDirty(object);
}

void UiSystem::SetLayoutDirty(GameObject& object) {
    if (rebuilding_ || layoutDirty_) return;
    // An object marked again straight after itself (a bar resized each frame)
    // is kept once; the weak handle, unlike an address, never takes a new
    // object made where a destroyed one stood for the one marked before.
    if (dirtyObjects_.empty() || dirtyObjects_.back().Get() != &object) dirtyObjects_.emplace_back(object);
    NoteRoot(dirtyRoots_, object);
}

bool UiSystem::TreeIsDirty(const GameObject& root) const {
    return layoutDirty_ || std::find(dirtyRoots_.begin(), dirtyRoots_.end(), &root) != dirtyRoots_.end();
}

void UiSystem::SetScreenSize(float width, float height) {
    if (screenSize_ == Vector2{width, height}) return;
    screenSize_ = {width, height};
    layoutDirty_ = true;
}

void UiSystem::RegisterLayoutGroup(LayoutGroup& group) {
    for (const Weak<LayoutGroup>& g : groups_) {
        if (g.Get() == &group) return;
    }
    groups_.emplace_back(group);
}

void UiSystem::UnregisterLayoutGroup(LayoutGroup& group) {
    groups_.erase(
        std::remove_if(groups_.begin(), groups_.end(),
                       [&](const Weak<LayoutGroup>& g) { return g.Get() == nullptr || g.Get() == &group; }),
        groups_.end());
}

void UiSystem::CheckGroupChildren() {
    // Children switched on or off, added or moved leave no other trace: compare
    // each group's children with those of its last layout.
    for (const Weak<LayoutGroup>& weak : groups_) {
        LayoutGroup* group = weak.Get();
        if (group == nullptr || !group->isActiveAndEnabled()) continue;
        if (group->CollectChildren() != group->rectChildren()) {
            layoutDirty_ = true;
            return;
        }
    }
}

void UiSystem::RebuildAll() {
    if (world_ == nullptr) return;
    std::vector<GameObject*> roots;
    for (const std::unique_ptr<Scene>& scene : world_->scenes()) {
        std::vector<GameObject*> more = scene->GetRootGameObjects();
        roots.insert(roots.end(), more.begin(), more.end());
    }
    std::vector<GameObject*> kept = world_->DontDestroyScene().GetRootGameObjects();
    roots.insert(roots.end(), kept.begin(), kept.end());
    for (GameObject* root : roots)
        if (TreeIsDirty(*root)) RebuildTree(*root);
}

void UiSystem::Refresh() {
    if (world_ == nullptr) return;
    for (Canvas* canvas : HierarchyOrder::Sorted(*world_, Canvas::AllEnabled()))
        canvas->KeepFitted(screenSize_.x, screenSize_.y);
    groups_.erase(std::remove_if(groups_.begin(), groups_.end(),
                                 [](const Weak<LayoutGroup>& g) { return g.Get() == nullptr; }),
                  groups_.end());
    if (!layoutDirty()) CheckGroupChildren();
    if (!layoutDirty()) return;
    for (const Weak<GameObject>& marked : dirtyObjects_)
        if (GameObject* object = marked.Get()) NoteRoot(dirtyRoots_, *object);
    BeginRebuild();
    RebuildAll();
    EndRebuild();
    layoutDirty_ = false;
    dirtyRoots_.clear();
    dirtyObjects_.clear();
}

}  // namespace engine
