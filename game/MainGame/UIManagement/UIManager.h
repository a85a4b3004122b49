#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The error of a registry asked for a view it does not hold, naming both.
void LogMissingView(const std::string& registry, std::type_index view);

/// A registry of views by their exact class, with show, hide and get; T is the
/// concrete registry (GlobalUIManager, CoreUIManager, GameplayUIManager).
/// The views are listed by the scene builder; the map is rebuilt when the
/// registry wakes, the first view of a class winning. Asking a registry for a
/// view it does not hold logs an error naming the view: every view a scene
/// opens must be built by that scene.
template <class T>
class UIManager : public Manager<T> {
public:
    std::vector<engine::Weak<BaseView>> views;  // set by the scene builder
    std::unordered_map<std::type_index, engine::Weak<BaseView>> mapViews;

    /// The view registered under exactly TView, or none; a subclass's view
    /// is not found through its base class.
    template <class TView>
    TView* Get() const {
        return dynamic_cast<TView*>(Find(std::type_index(typeid(TView))));
    }

    /// The view registered under exactly TView, or none, without a word: for
    /// the few callers to whom a missing view is no fault.
    template <class TView>
    TView* TryGet() const {
        auto found = mapViews.find(std::type_index(typeid(TView)));
        return found == mapViews.end() ? nullptr : dynamic_cast<TView*>(found->second.Get());
    }

    /// Get of the registered registry, or none when there is none.
    template <class TView>
    static TView* GetView() {
        T* registry = Manager<T>::Instance();
        return registry == nullptr ? nullptr : registry->template Get<TView>();
    }
    /// TryGet of the registered registry, or none when there is none.
    template <class TView>
    static TView* TryGetView() {
        T* registry = Manager<T>::Instance();
        return registry == nullptr ? nullptr : registry->template TryGet<TView>();
    }

    /// Shows the view of TView, also when it is shown already.
    template <class TView>
    void ShowView() {
        ShowView(std::type_index(typeid(TView)));
    }

    /// Hides the view of TView only while it is shown.
    template <class TView>
    void HideView() {
        BaseView* view = Find(std::type_index(typeid(TView)));
        if (view != nullptr && view->IsActive()) view->HideView();
    }

    void ShowView(std::type_index type) {
        if (BaseView* view = Find(type)) view->ShowView();
    }

    /// Hides the view of that class whether it is shown or not.
    void HideView(std::type_index type) {
        if (BaseView* view = Find(type)) view->HideView();
    }

    void MapViews() {
        mapViews.clear();
        for (const engine::Weak<BaseView>& entry : views) {
            BaseView* view = entry.Get();
            if (view == nullptr) continue;
            mapViews.emplace(std::type_index(typeid(*view)), entry);  // keeps the first
        }
    }

protected:
    void Awake() override {
        Manager<T>::Awake();
        MapViews();
    }

private:
    BaseView* Find(std::type_index type) const {
        auto found = mapViews.find(type);
        BaseView* view = found == mapViews.end() ? nullptr : found->second.Get();
        if (view == nullptr) LogMissingView(engine::ShortTypeNameOf(*this), type);
        return view;
    }
};

}  // namespace game
