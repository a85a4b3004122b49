#include "engine/rig/Skeleton.h"

#include <stdexcept>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (data_ == nullptr) throw std::invalid_argument("skeleton: no data");
    const std::vector<SlotData>& slots = data_->slots();
    for (size_t i = 0; i < slots.size(); ++i)
        slots_.push_back(Slot{static_cast<int>(i), slots[i].name, std::nullopt, slots[i].color});
    SetSlotsToSetupPose();
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int index = FindSlotIndex(name);
    return index < 0 ? nullptr : &slots_[index];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
    int index = FindSlotIndex(name);
    return index < 0 ? nullptr : &slots_[index];
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.clear();
    for (Slot& slot : slots_) {
        drawOrder_.push_back(slot.index);
        const SlotData& setup = data_->slots()[slot.index];
        slot.color = setup.color;
        slot.attachment.reset();
        if (!setup.attachmentName.empty()) slot.attachment = GetAttachment(slot.index, setup.attachmentName);
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetSkin(std::string_view skinName) {
    const SkinData* skin = data_->FindSkin(skinName);
    if (skin == nullptr)
        throw std::invalid_argument("skeleton " + data_->name() + ": no skin " + std::string(skinName));
    skin_ = skin;
}

std::optional<Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size()) || attachmentName.empty())
        return std::nullopt;
    bool found = (skin_ != nullptr && skin_->Has(slotIndex, attachmentName)) ||
                 data_->DefaultSkin().Has(slotIndex, attachmentName);
    if (!found) return std::nullopt;
    return Attachment{std::string(attachmentName), slotIndex};
}

std::optional<Attachment> Skeleton::GetAttachment(std::string_view slotName,
                                                  std::string_view attachmentName) const {
    return GetAttachment(FindSlotIndex(slotName), attachmentName);
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr)
        throw std::invalid_argument("skeleton " + data_->name() + ": no slot " + std::string(slotName));
    if (attachmentName.empty()) {
        slot->attachment.reset();
        return;
    }
    std::optional<Attachment> attachment = GetAttachment(slot->index, attachmentName);
    if (!attachment) {
        throw std::invalid_argument("skeleton " + data_->name() + ": slot " + std::string(slotName) +
                                    " has no attachment " + std::string(attachmentName));
    }
    slot->attachment = std::move(attachment);
}

}  // namespace engine
