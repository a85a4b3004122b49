/*
 * Sizes one piece of a segmented bar, shows its first reward's picture and switches its base on or
 * off. The parts are weak references looked up at the moment of use, so an unset or destroyed part
 * is skipped without an error.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSegment.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSlotReward.h"

namespace game {

void TaskSegment::InitializeSegment(float minWidth, const std::vector<std::string>& rewardIds) {
    if (engine::LayoutElement* element = layout.Get()) element->SetMinWidth(minWidth);
    // Without rewards the picture and its parent keep the state they already had; nothing is
    // hidden here.
    if (rewardIds.empty()) return;
    if (engine::Image* image = rewardImage.Get()) {
        image->SetSprite(TaskSlotReward::ItemSprite(rewardIds.front()));
        if (engine::GameObject* parent = image->gameObject().parent()) parent->SetActive(true);
    }
}

void TaskSegment::DisableLayoutElements() {
    if (engine::LayoutElement* element = layout.Get()) element->SetEnabled(false);
}

void TaskSegment::SetProgressUI(engine::SpritePtr sprite, engine::Color colour) {
    engine::Image* base = segmentBase.Get();
    if (base == nullptr) return;
    base->gameObject().SetActive(true);
    base->SetSprite(std::move(sprite));
    base->color = colour;
}

void TaskSegment::SetDefaultUI() {
    if (engine::Image* base = segmentBase.Get()) base->gameObject().SetActive(false);
}

}  // namespace game
