#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/SkeletonData.h"

namespace engine {

/// An attachment a slot can show: its name in a skin and the slot it belongs to.
struct Attachment {
    std::string name;
    int slotIndex = 0;

    bool operator==(const Attachment&) const = default;
};

/// One slot of a live skeleton: what it shows now.
struct Slot {
    int index = 0;
    std::string name;
    std::optional<Attachment> attachment;  // none: the slot shows nothing
    Color color = Color::White();
};

/// The live pose of one figure made from shared SkeletonData: which skin it
/// wears, what each slot shows and in which order slots are drawn. Owned by
/// the skeleton component that draws it; a plain value.
class Skeleton final {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

    /// Slot indices, back to front. Callers may reorder it; SetSlotsToSetupPose restores it.
    std::vector<int>& DrawOrder() { return drawOrder_; }
    const std::vector<int>& DrawOrder() const { return drawOrder_; }

    /// Draw order back to slot order, and every slot's attachment and colour to the setup ones.
    void SetSlotsToSetupPose();
    void SetBonesToSetupPose() {}  // bones carry no pose in this stand-in
    void SetToSetupPose();

    /// Wears the named skin; throws std::invalid_argument when the data has none of that name.
    void SetSkin(std::string_view skinName);
    const SkinData* Skin() const { return skin_; }

    /// The attachment of that name for the slot in the current skin, else in
    /// the default skin; none when neither has it.
    std::optional<Attachment> GetAttachment(int slotIndex, std::string_view attachmentName) const;
    std::optional<Attachment> GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
    /// Shows the named attachment in the slot, or nothing for an empty name.
    /// Throws std::invalid_argument for an unknown slot or attachment.
    void SetAttachment(std::string_view slotName, std::string_view attachmentName);

    float x = 0.0f;  // skeleton units; the drawer adds them to its placement
    float y = 0.0f;
    float scaleX = 1.0f;  // negative mirrors
    float scaleY = 1.0f;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    const SkinData* skin_ = nullptr;  // inside data_, which this skeleton keeps alive
};

}  // namespace engine
