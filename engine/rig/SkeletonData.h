#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/math/Color.h"
#include "engine/rig/BoneTimeline.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index into the bones; -1 for the root
    float x = 0.0f;   // setup position relative to the parent, skeleton units
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float length = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

/// Where a skin's attachment is drawn: a picture centred at (x, y) in its
/// slot's bone space, turned by rotation and stretched to width × height
/// (skeleton units), so it moves with the bone.
struct RegionData {
    std::string picture;  // sprite name; "Rig/<attachment>" unless the content names one
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float width = 0.0f;     // > 0
    float height = 0.0f;    // > 0
};

struct SlotData {
    std::string name;
    int bone = 0;                // index into the bones
    std::string attachmentName;  // shown in the setup pose; empty for none
    Color color = Color::White();
};

/// A named set of attachments per slot; "default" holds the setup ones.
struct SkinData {
    std::string name;
    std::map<int, std::vector<std::string>> attachments;       // slot index -> attachment names
    std::map<int, std::map<std::string, RegionData>> regions;  // slot index -> name -> placement

    bool Has(int slotIndex, std::string_view attachment) const;
    const RegionData* Region(int slotIndex, std::string_view attachment) const;  // null when it has none
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;            // seconds; >= 0
    std::vector<BoneTimeline> bones;  // the bones it moves; the others keep their setup pose
};

/// The authored shape of one skeletal figure: bones, slots with their setup
/// attachments (the draw order is the slot order), skins and named
/// animations with their lengths. Loaded from a content JSON file:
///   {"bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 40, "length": 60}],
///    "slots": [{"name": "body", "bone": "body", "attachment": "body_normal", "color": "#FFFFFF"}],
///    "skins": [{"name": "default", "attachments": {"body": ["body_normal", "body_happy"]}}],
///    "animations": [{"name": "Idle_Normal", "duration": 2.0}]}
/// A boned figure places each attachment on its bone instead of listing its
/// name: {"attachments": {"hair": {"hair_red": {"x": 0, "y": 30, "width": 70, "height": 60}}}},
/// and its animations key the bones: "bones": {"head": {"rotate": [[0, 0], [1, 4]],
/// "translate": [[time, x, y]], "scale": [[time, x, y]]}}. "height" (skeleton units, default
/// 200) is the figure's height from its feet, which stand on the root.
/// Slots' setup attachments are always in the default skin, which exists
/// even when the file names none. Shared, immutable once loaded.
class SkeletonData final {
public:
    /// Throws ContentError naming the asset and the field ("slots[2].bone").
    static std::shared_ptr<const SkeletonData> Load(const ContentFile& file);
    /// The same figure under another name: characters that share one rig
    /// each wear it under their own, without reading the file again.
    std::shared_ptr<const SkeletonData> Renamed(std::string name) const;

    const std::string& name() const { return name_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<SkinData>& skins() const { return skins_; }
    const std::vector<SkeletonAnimationData>& animations() const { return animations_; }
    float height() const { return height_; }
    /// True when some skin places an attachment on a bone: the figure is
    /// drawn part by part through its bones rather than as one picture.
    bool IsBoned() const { return boned_; }

    int FindBoneIndex(std::string_view name) const;  // -1 when absent
    int FindSlotIndex(std::string_view name) const;  // -1 when absent
    const SkinData* FindSkin(std::string_view name) const;
    const SkinData& DefaultSkin() const;
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<SkinData> skins_;  // the default skin first
    std::vector<SkeletonAnimationData> animations_;
    float height_ = 200.0f;
    bool boned_ = false;
};

}  // namespace engine
