/*
 * Forwards a tap on a slot to the storage singleton and builds the object tree that slots are
 * copied from: a plate, an item holder stretched over it and three pictures inside the holder. The
 * pictures start disabled and the root inactive, so a fresh copy shows nothing until it is filled
 * and activated. The template carries no slot number; each copy is given its own after it is made.
 */
#include "game/MainGame/Systems/Storage/MainStorageSlotView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

// The anchors are fractions of the parent, and the zero size delta makes the rect fill exactly
// that area: {0.1, 0.1} to {0.9, 0.9} covers the middle 80 percent each way.
engine::Image& AddPicture(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                          engine::Vector2 max, engine::Color colour) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = colour;
    image.preserveAspect = true;
    // Keeps the picture out of pointer hits, so a tap or drag is not stopped by it.
    image.raycastTarget = false;
    image.SetEnabled(false);
    return image;
}

}  // namespace

void MainStorageSlotView::OnRemoveClick() {
    if (GameStorageHandler* storage = GameStorageHandler::Instance())
        storage->MoveItemMainStorageToBoard(slotIndex);
}

engine::Template MainStorageSlotView::MakeTemplate() {
    return engine::Template{
        "StorageSlot", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({80.0f, 80.0f});
            engine::Image& plate = root.AddComponent<engine::Image>();
            plate.color = engine::Color(0.90f, 0.84f, 0.70f, 1.0f);
            UISkin::Card(plate);
            MainStorageSlotView& slot = root.AddComponent<MainStorageSlotView>();
            engine::GameObject& item = engine::GameObject::Create("Item", &root);
            item.AddComponent<engine::RectTransform>().SetStretch();
            StorageSlotItemView& picture = item.AddComponent<StorageSlotItemView>();
            picture.imageItem =
                &AddPicture(item, "Picture", {0.1f, 0.1f}, {0.9f, 0.9f}, engine::Color::White());
            // Each tick spans 0.36 of the holder's side and the two sit in opposite corners, so
            // both can show at once without overlapping.
            picture.imageGreenTick = &AddPicture(item, "GreenTick", {0.62f, 0.02f}, {0.98f, 0.38f},
                                                 engine::Color(0.2f, 0.75f, 0.3f, 1.0f));
            picture.imageMaxTick = &AddPicture(item, "MaxTick", {0.02f, 0.62f}, {0.38f, 0.98f},
                                               engine::Color(0.95f, 0.75f, 0.2f, 1.0f));
            slot.storageSlotItemView = &picture;
            root.SetActive(false);
        }};
}

}  // namespace game
