/*
 * Builds the two progress toasts in code and finds their holder again later. The lookup goes
 * through the toast message handler at each call and keeps no pointer of its own, so it gives null
 * while the handler, its holder object or the component is absent. Template must therefore run
 * when the handler component already sits on the canvas, because that is where the link is stored.
 */
#include "game/MainGame/FX/ToastHolder.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr float kToastWidth = 220.0f;
constexpr float kToastHeight = 58.0f;

// One toast, hidden, its left edge on the screen's left edge at height y (0..1 of the screen).
TaskFeedbackToastMessage& Toast(engine::GameObject& holder, const std::string& name, float y) {
    engine::GameObject& root = engine::GameObject::Create(name, &holder);
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, y}, {0.0f, y});
    // The pivot on the left edge makes x 0 the flush position; the toast then hides one width
    // further left, at x -220.
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({kToastWidth, kToastHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Image& plate = root.AddComponent<engine::Image>();
    plate.color = engine::Color(0.20f, 0.14f, 0.10f, 0.85f);
    plate.raycastTarget = false;
    // Added after the rect is placed and sized, since waking reads both to work out the shown and
    // hidden places.
    TaskFeedbackToastMessage& toast = root.AddComponent<TaskFeedbackToastMessage>();
    // The offset is -220 / 2 + 34 = -76 and follows kToastWidth if that changes.
    engine::RectTransform& iconRect =
        PopupBuilder::Area(root, "Icon", {-kToastWidth / 2.0f + 34.0f, 0.0f}, {44.0f, 44.0f});
    engine::Image& icon = iconRect.gameObject().AddComponent<engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    toast._taskIcon = &icon;
    // Both labels take the same box, so just one may be active at a time; ShowMessage switches
    // between them.
    engine::Text& progress = PopupBuilder::AnchoredLabel(root, "Progress", "", {0.3f, 0.0f}, {0.96f, 1.0f},
                                                         26.0f, engine::Color::White());
    progress.bold = true;
    toast.progressText = &progress;
    engine::Text& full =
        PopupBuilder::AnchoredLabel(root, "Full", "Task complete!", {0.3f, 0.0f}, {0.96f, 1.0f}, 20.0f,
                                    engine::Color(1.0f, 0.9f, 0.45f, 1.0f));
    full.bold = true;
    full.gameObject().SetActive(false);
    toast.fullText = &full;
    root.SetActive(false);
    return toast;
}

}  // namespace

ToastHolder* ToastHolder::Instance() {
    ToastMessageHandler* handler = ToastMessageHandler::Instance();
    engine::GameObject* holder = handler != nullptr ? handler->toastHolder.Get() : nullptr;
    return holder != nullptr ? holder->GetComponent<ToastHolder>() : nullptr;
}

ToastHolder& ToastHolder::Template(engine::GameObject& toastCanvas) {
    engine::GameObject& object = engine::GameObject::Create("ToastHolder", &toastCanvas);
    object.AddComponent<engine::RectTransform>().SetStretch();
    ToastHolder& holder = object.AddComponent<ToastHolder>();
    // Above the board's bottom band, clear of the side strip and the info bar.
    holder.dailyTaskToastMessage = &Toast(object, "DailyTaskToast", 0.19f);
    // The toasts are 0.07 of the height apart, so they clear each other when the canvas is taller
    // than 58 / 0.07, about 829 units.
    holder.bonusBankToastMessage = &Toast(object, "BonusBankToast", 0.26f);
    if (ToastMessageHandler* handler = toastCanvas.GetComponent<ToastMessageHandler>())
        handler->toastHolder = &object;
    return holder;
}

}  // namespace game
