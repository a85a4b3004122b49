/*
 * Rebuilds the draw order as 0, 1, 2 and so on, then looks each slot's attachment up again from
 * the setup data.
 */
#include "game/MainGame/CharacterRig/RigExtensions.h"

namespace game {

void RigExtensions::SetAttachmentsToSetupPose(engine::Skeleton& skeleton) {
    std::vector<int>& order = skeleton.DrawOrder();
    order.clear();
    std::vector<engine::Slot>& slots = skeleton.Slots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        order.push_back(i);
    const std::vector<engine::SlotData>& setup = skeleton.Data().slots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        // Cleared first, so a slot without a setup name ends up empty.
        slots[i].attachment.reset();
        const std::string& name = setup[i].attachmentName;
        if (!name.empty()) slots[i].attachment = skeleton.GetAttachment(i, name);
    }
}

}  // namespace game
