#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"

namespace game {

/// The layout of the board screen. It owns the places the board's widgets
/// stand in, as empty rectangles under the board screen: the order strip's
/// band under the wallet strip, the storage button's corner, the info bar's
/// band at the bottom, and the side strip above the info bar, a row where
/// side widgets (the gift box, the daily tasks, the event progress) grow in
/// and shrink out (CoreLayoutElement). A widget is put in a place with
/// FitTo, or made a child of the side strip. The order strip lays its cards
/// after LayoutElementCount() side widgets. A singleton manager on the
/// board's root, made with the board; dies with it.
class GameplayLayoutHandler final : public Manager<GameplayLayoutHandler> {
public:
    // The side widgets others reach through the handler; each may be empty
    // until its feature puts its widget in the strip.
    engine::Weak<CharacterGiftView> characterGiftView;
    engine::Weak<engine::GameObject> dailyTaskMiniView;
    engine::Weak<engine::GameObject> balloonRiseProgressView;
    engine::Weak<engine::GameObject> foodTruckEventProgressCoreButton;
    engine::Weak<engine::GameObject> dogRescueEventProgressCoreButton;
    engine::Weak<engine::GameObject> halloweenMiniView;

    engine::Weak<engine::RectTransform> _rectTransform;  // the side strip; set by Attach
    engine::Weak<engine::RectTransform> ordersPlace;     // set by Attach
    engine::Weak<engine::RectTransform> storagePlace;    // set by Attach
    engine::Weak<engine::RectTransform> infoBarPlace;    // set by Attach
    /// A side widget's scale over its grow progress 0..1.
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    /// Lays the side strip out at once, so neighbours follow a widget's scale,
    /// and moves the info bar's left edge aside when the strip's widgets need
    /// more than the strip's width (back again when they no longer do); the
    /// bar keeps kInfoBarLeastShare of the screen, and widgets needing more
    /// room than that leaves are drawn smaller.
    static constexpr float kInfoBarLeastShare = 0.3f;
    void RebuildLayout();
    const engine::AnimationCurve& AnimationCurve() const { return scaleCurve; }
    /// The side strip's children when the board woke.
    int LayoutElementCount() const { return _layoutElementCount; }

    /// Sets a widget's anchors to a place's, with no offsets. The place and
    /// the widget may be on different canvases of the full screen.
    static void FitTo(engine::RectTransform& widget, const engine::RectTransform& place);
    /// Builds the places under the board screen's object (Places/OrdersPlace,
    /// Places/StoragePlace, Places/InfoBarPlace, Places/SideStrip) and the
    /// handler on the board root, bound to them.
    static GameplayLayoutHandler& Attach(engine::GameObject& root, engine::GameObject& screen);

protected:
    void Awake() override;  // counts the side strip's children

private:
    void MakeRoomBesideStrip(engine::RectTransform& strip);

    int _layoutElementCount = 0;
    float infoBarLeft_ = -1.0f;  // the info bar's own left anchor; < 0 until first read
};

}  // namespace game
