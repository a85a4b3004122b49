/*
 * Draws the storage strip, turns a drop on it into a request to the storage and flashes when that
 * request is accepted. AddItem hands the item over together with a callback, and the answer comes
 * back through OnAddToStorage, which starts the flash. The count is kept apart from this path:
 * ActivateSlot and DeactivateSlot change it, called by StorageViewHandler as items enter and
 * leave, and AddItem only reads it as the slot to aim at.
 */
#include "game/MainGame/Systems/Storage/StorageMiniView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageMainView.h"
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void StorageMiniView::AddItem(BaseItem* item, const std::function<void(bool)>& onStorageDrop) {
    GameStorageHandler* storage = GameStorageHandler::Instance();
    // The callback holds the view weakly, so an answer that arrives after the strip is gone still
    // reaches onStorageDrop and only skips the flash.
    engine::Weak<StorageMiniView> weak(this);
    auto callback = [weak, onStorageDrop](bool accepted) {
        if (onStorageDrop) onStorageDrop(accepted);
        if (StorageMiniView* view = weak.Get()) view->OnAddToStorage(accepted);
    };
    // Without a storage the drop is refused through the same callback, so the caller hears an
    // answer on this path too.
    if (storage == nullptr) {
        callback(false);
        return;
    }
    // The count doubles as an index because stored items fill the slots from 0 without gaps: with
    // 3 items in slots 0 to 2, the drop aims at slot 3.
    storage->OnDropItem(_currentSelectedSlot, item, callback);
}

void StorageMiniView::OnAddToStorage(bool accepted) {
    // A refused item gives no flash, and no coroutine is started on a strip that is disabled or
    // inactive.
    if (!accepted || ps.Get() == nullptr || !isActiveAndEnabled()) return;
    StartCoroutine(Flash());
}

engine::Routine StorageMiniView::Flash() {
    if (engine::GameObject* flash = ps.Get()) flash->SetActive(true);
    co_await engine::WaitSeconds(flashSeconds);
    // The flash object is looked up again because it may have been destroyed during the wait.
    if (engine::GameObject* flash = ps.Get()) flash->SetActive(false);
}

void StorageMiniView::OnSearchClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (StorageViewHandler* views = StorageViewHandler::Instance()) views->OnSearchClick();
}

void StorageMiniView::ActivateSlot() {
    _currentSelectedSlot += 1;
    ShowCount();
}

void StorageMiniView::DeactivateSlot() {
    // Stops at 0, since a negative count would be shown and also passed on as a slot index.
    if (_currentSelectedSlot > 0) _currentSelectedSlot -= 1;
    ShowCount();
}

void StorageMiniView::ShowCount() {
    engine::Text* text = countText.Get();
    GameStorageHandler* storage = GameStorageHandler::Instance();
    if (text == nullptr) return;
    // With 3 items in 5 slots the second line reads "3/5"; without a storage the total is unknown
    // and it reads "3/?".
    std::string slots = storage == nullptr ? "?" : std::to_string(storage->SlotCount());
    text->SetText("Storage\n" + std::to_string(_currentSelectedSlot) + "/" + slots);
}

StorageMiniView* StorageMiniView::At(engine::Vector2 screen) {
    StorageMiniView* view = CoreUIManager::GetView<StorageMiniView>();
    // A strip hidden by itself or by a parent takes no drops, so the caller gets null just as for
    // a point outside it.
    if (view == nullptr || !view->gameObject().activeInHierarchy()) return nullptr;
    engine::RectTransform* rect = view->GetComponent<engine::RectTransform>();
    if (rect == nullptr ||
        !engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, nullptr))
        return nullptr;
    return view;
}

StorageMiniView& StorageMiniView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = engine::GameObject::Create("StorageMiniView", &canvas);
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.03f, 0.02f}, {0.20f, 0.17f});
    // With no extra size the anchors alone give the box its extent, 17% of the canvas width and
    // 15% of its height, so it scales with the canvas.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Image& box = root.AddComponent<engine::Image>();
    box.color = engine::Color(0.62f, 0.48f, 0.34f, 1.0f);
    UISkin::Button(box);
    engine::Button& button = root.AddComponent<engine::Button>();
    StorageMiniView& view = root.AddComponent<StorageMiniView>();
    engine::Weak<StorageMiniView> weak(&view);
    button.onClick.AddListener(&button, [weak] {
        if (StorageMiniView* target = weak.Get()) target->OnSearchClick();
    });

    engine::GameObject& flash = engine::GameObject::Create("StoreFlash", &root);
    flash.AddComponent<engine::RectTransform>().SetStretch();
    engine::Image& glow = flash.AddComponent<engine::Image>();
    glow.color = engine::Color(1.0f, 0.95f, 0.6f, 0.45f);
    // Neither the glow nor the label takes raycasts, so a tap on them still reaches the button on
    // the root.
    glow.raycastTarget = false;
    flash.SetActive(false);
    view.ps = &flash;

    engine::GameObject& label = engine::GameObject::Create("Count", &root);
    label.AddComponent<engine::RectTransform>().SetStretch();
    engine::Text& text = label.AddComponent<engine::Text>();
    text.SetFontSize(22.0f);
    text.bold = true;
    UISkin::Title(text);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = engine::Color::White();
    text.raycastTarget = false;
    text.SetText("Storage");
    view.countText = &text;
    return view;
}

}  // namespace game
