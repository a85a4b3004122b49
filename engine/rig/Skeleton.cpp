/*
 * Keeps one figure's live pose on top of shared skeleton data. The constructor copies bones and
 * slots in data order, so an index means the same in both, and then applies the setup pose. Local
 * bone poses are multiplied down the hierarchy into world matrices, which RegionTransform reads as
 * they stand, so UpdateWorldTransform has to run after a local pose changes. Attachment lookups
 * ask the worn skin first and the default skin second.
 */
#include "engine/rig/Skeleton.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

// The result applies local first and this matrix second, so a parent's world goes on the left.
// With a parent at (10, 0) turned by 90 degrees, a child at local (5, 0) lands at (10, 5).
BoneMatrix BoneMatrix::operator*(const BoneMatrix& local) const {
    return {a * local.a + b * local.c,
            a * local.b + b * local.d,
            c * local.a + d * local.c,
            c * local.b + d * local.d,
            a * local.worldX + b * local.worldY + worldX,
            c * local.worldX + d * local.worldY + worldY};
}

BoneMatrix BoneMatrix::Local(float x, float y, float rotation, float scaleX, float scaleY) {
    float cosine = std::cos(rotation * kDeg2Rad);
    float sine = std::sin(rotation * kDeg2Rad);
    return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
}

float BoneMatrix::RotationDegrees() const {
    return std::atan2(c, a) / kDeg2Rad;
}

float BoneMatrix::ScaleX() const {
    return std::hypot(a, c);
}

// A length has no sign, so the determinant supplies it, and a mirror on either axis is reported
// here. Unrotated scales of -1 and 1 read back as ScaleX 1, ScaleY -1 and a half turn, which
// describe the same matrix.
float BoneMatrix::ScaleY() const {
    float length = std::hypot(b, d);
    return a * d - b * c < 0.0f ? -length : length;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (data_ == nullptr) throw std::invalid_argument("skeleton: no data");
    const std::vector<BoneData>& bones = data_->bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone bone;
        bone.index = static_cast<int>(i);
        bone.parent = bones[i].parent;
        bone.name = bones[i].name;
        bones_.push_back(std::move(bone));
    }
    SetBonesToSetupPose();
    const std::vector<SlotData>& slots = data_->slots();
    for (size_t i = 0; i < slots.size(); ++i)
        slots_.push_back(Slot{static_cast<int>(i), slots[i].name, std::nullopt, slots[i].color});
    // Must wait until slots_ is full, because GetAttachment checks the index against its size. No
    // skin is worn yet, so only the default skin is asked.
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
        // A name that neither the worn nor the default skin has also leaves the slot empty,
        // without an error.
        if (!setup.attachmentName.empty()) slot.attachment = GetAttachment(slot.index, setup.attachmentName);
    }
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& setup = data_->bones()[bone.index];
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int index = data_->FindBoneIndex(name);
    return index < 0 ? nullptr : &bones_[index];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    int index = data_->FindBoneIndex(name);
    return index < 0 ? nullptr : &bones_[index];
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before their children in the data, so one pass suffices.
    for (Bone& bone : bones_) {
        BoneMatrix local = BoneMatrix::Local(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        // The parent's world was already renewed in this pass; a negative parent marks a root,
        // whose local matrix is its world.
        bone.world = bone.parent < 0 ? local : bones_[bone.parent].world * local;
    }
}

const RegionData* Skeleton::RegionOf(const Slot& slot) const {
    if (!slot.attachment) return nullptr;
    // The placement is looked up by name on each call, so a new skin changes what is drawn without
    // touching the slot.
    const RegionData* region = skin_ != nullptr ? skin_->Region(slot.index, slot.attachment->name) : nullptr;
    return region != nullptr ? region : data_->DefaultSkin().Region(slot.index, slot.attachment->name);
}

BoneMatrix Skeleton::RegionTransform(const Slot& slot, const RegionData& region) const {
    const Bone& bone = bones_[data_->slots()[slot.index].bone];
    // Scale stays 1 because the region's width and height are not part of this matrix.
    return bone.world * BoneMatrix::Local(region.x, region.y, region.rotation, 1.0f, 1.0f);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetSkin(std::string_view skinName) {
    // Looked up before skin_ is assigned, so an unknown name leaves the old skin on. Slots keep
    // their attachments until they are set again.
    const SkinData* skin = data_->FindSkin(skinName);
    if (skin == nullptr)
        throw std::invalid_argument("skeleton " + data_->name() + ": no skin " + std::string(skinName));
    skin_ = skin;
}

std::optional<Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    // The -1 that FindSlotIndex gives for an unknown slot name ends here as no attachment.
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
    // Resolved before the slot is written, so a failed call leaves the slot showing what it did.
    std::optional<Attachment> attachment = GetAttachment(slot->index, attachmentName);
    if (!attachment) {
        throw std::invalid_argument("skeleton " + data_->name() + ": slot " + std::string(slotName) +
                                    " has no attachment " + std::string(attachmentName));
    }
    slot->attachment = std::move(attachment);
}

}  // namespace engine
