#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// The root of a dialogue panel that the player taps through: switched off,
/// filling the view, a backdrop of one colour that takes every tap of the
/// panel and hands it to the panel's tap handler. Used by the panels'
/// templates only.
class DialoguePanelRoot final {
public:
    template <class TPanel>
    static TPanel& Make(engine::GameObject& parent, const std::string& name, engine::Color backdrop,
                        void (TPanel::*onTap)()) {
        engine::GameObject& root = engine::GameObject::Create(name, &parent);
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>().SetStretch();
        root.AddComponent<engine::Image>().color = backdrop;
        TPanel& panel = root.AddComponent<TPanel>();
        engine::Button& tap = root.AddComponent<engine::Button>();
        tap.transition = engine::Selectable::Transition::None;
        tap.onClick.AddListener(&panel, [weak = engine::Weak<TPanel>(&panel), onTap] {
            if (TPanel* target = weak.Get()) (target->*onTap)();
        });
        return panel;
    }
};

}  // namespace game
