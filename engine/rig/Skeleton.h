#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/rig/SkeletonData.h"

namespace engine {

/// An attachment a slot can show: its name in a skin and the slot it belongs to.
struct Attachment {
    std::string name;
    int slotIndex = 0;

    bool operator==(const Attachment&) const = default;
};

/// A 2D affine transform from a bone's space to the skeleton's (y up):
/// x' = a x + b y + worldX, y' = c x + d y + worldY.
struct BoneMatrix {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float worldX = 0.0f, worldY = 0.0f;

    Vector2 Apply(Vector2 point) const {
        return {a * point.x + b * point.y + worldX, c * point.x + d * point.y + worldY};
    }
    BoneMatrix operator*(const BoneMatrix& local) const;
    /// Translation, then rotation (degrees, counter-clockwise), then scale.
    static BoneMatrix Local(float x, float y, float rotation, float scaleX, float scaleY);
    float RotationDegrees() const;  // of the x axis, counter-clockwise
    float ScaleX() const;
    float ScaleY() const;  // negative when the transform mirrors
};

/// One bone of a live skeleton: its pose relative to its parent, set to the
/// setup pose and then moved by the playing animations each frame, and the
/// transform to skeleton space that UpdateWorldTransform derives from it.
struct Bone {
    int index = 0;
    int parent = -1;
    std::string name;
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    BoneMatrix world;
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
    /// Every bone back to its setup pose, world transforms included.
    void SetBonesToSetupPose();
    void SetToSetupPose();

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    /// Recomputes every bone's world transform from the local poses, parents first.
    void UpdateWorldTransform();

    /// Where a slot's attachment is drawn: the region's placement in the current
    /// skin (else the default one) and the transform from the picture's centred,
    /// unrotated box to skeleton space. Null when the slot shows nothing placed.
    const RegionData* RegionOf(const Slot& slot) const;
    BoneMatrix RegionTransform(const Slot& slot, const RegionData& region) const;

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
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    const SkinData* skin_ = nullptr;  // inside data_, which this skeleton keeps alive
};

}  // namespace engine
