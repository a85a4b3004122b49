/*
 * Turns a JSON content file into read-only skeleton data, samples animation keys and finds parts
 * by name. Load reads bones, slots, skins and animations in that order, because later sections
 * name items of earlier ones and those names become indices on the spot. A malformed entry throws
 * a ContentError that carries the field's path. Once a skin gives placements, the data counts as
 * boned and its attachments are checked for placements after all skins are read.
 */
#include "engine/rig/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {

using json::Value;

// Builds the path used in error messages: list "bones" and index 2 give "bones[2]".
std::string At(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Checked access to the JSON values. Failed checks go through Fail, which throws, so code after a
// check can rely on it. The file is held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(const ContentFile& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw ContentError(file_.Name(), field, message);
    }

    const Value& Array(const Value& parent, const std::string& key, bool required) const {
        // The function returns a reference, so a missing optional list needs an empty value that
        // outlives the call. A key that is present but null is not a list and fails.
        static const Value empty = Value::array();
        if (!parent.contains(key)) {
            if (required) Fail(key, "is missing");
            return empty;
        }
        const Value& value = parent.at(key);
        if (!value.is_array()) Fail(key, "must be a list");
        return value;
    }

    // The name returned is never empty, which lets Load treat an empty parent or attachment text
    // as "none given".
    std::string Name(const Value& item, const std::string& field) const {
        if (!item.is_object()) Fail(field, "must be an object");
        if (!item.contains("name") || !item.at("name").is_string() ||
            item.at("name").get<std::string>().empty()) {
            Fail(field + ".name", "must be a name");
        }
        return item.at("name").get<std::string>();
    }

    std::string OptionalText(const Value& item, const std::string& key, const std::string& field) const {
        // A missing key, a null and an empty text all come back as empty text, so callers cannot
        // tell them apart.
        if (!item.contains(key) || item.at(key).is_null()) return {};
        if (!item.at(key).is_string()) Fail(field + "." + key, "must be text");
        return item.at(key).get<std::string>();
    }

    // Unlike OptionalText, this refuses null: the fallback is used only when the key is absent. An
    // empty field means a key of the root, and the error path is then the key alone, without a
    // leading dot.
    float Number(const Value& item, const std::string& key, const std::string& field, float fallback,
                 bool required = false) const {
        if (!item.contains(key)) {
            if (required) Fail(field.empty() ? key : field + "." + key, "is missing");
            return fallback;
        }
        if (!item.at(key).is_number()) Fail(field.empty() ? key : field + "." + key, "must be a number");
        return item.at(key).get<float>();
    }

    RegionData Region(const Value& item, const std::string& field, const std::string& name) const {
        if (!item.is_object()) Fail(field, "must be an object");
        RegionData region;
        region.picture = OptionalText(item, "picture", field);
        // An attachment "hat" without a picture of its own gets "Rig/hat".
        if (region.picture.empty()) region.picture = "Rig/" + name;
        region.x = Number(item, "x", field, 0.0f);
        region.y = Number(item, "y", field, 0.0f);
        region.rotation = Number(item, "rotation", field, 0.0f);
        // Width and height are required, so their fallback of 0 is never returned; position and
        // rotation may be left out and stay 0.
        region.width = Number(item, "width", field, 0.0f, true);
        region.height = Number(item, "height", field, 0.0f, true);
        if (region.width <= 0.0f) Fail(field + ".width", "must be above 0");
        if (region.height <= 0.0f) Fail(field + ".height", "must be above 0");
        return region;
    }

    // [[time, a], ...] or [[time, a, b], ...], times rising.
    std::vector<BoneKey> Keys(const Value& track, const std::string& field, int values) const {
        if (!track.is_array() || track.empty()) Fail(field, "must be a list of keys");
        std::vector<BoneKey> keys;
        for (size_t k = 0; k < track.size(); ++k) {
            std::string at = field + "[" + std::to_string(k) + "]";
            const Value& key = track[k];
            // The time comes on top of the values, so a rotate key holds two numbers and a
            // translate or scale key three; longer keys fail as well.
            if (!key.is_array() || static_cast<int>(key.size()) != values + 1)
                Fail(at, "must be [time" + std::string(values == 1 ? ", value]" : ", x, y]"));
            for (const Value& number : key) {
                if (!number.is_number()) Fail(at, "must hold numbers");
            }
            // One-value tracks leave the second value at 0, so both kinds share BoneKey and
            // Sample.
            BoneKey parsed{key[0].get<float>(), key[1].get<float>(),
                           values == 2 ? key[2].get<float>() : 0.0f};
            // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, sampling at
            // exactly 1 gives the second of the pair. Sample's binary search depends on this
            // order.
            if (parsed.time < 0.0f || (!keys.empty() && parsed.time < keys.back().time))
                Fail(at, "must not come before the key ahead of it");
            keys.push_back(parsed);
        }
        return keys;
    }

private:
    const ContentFile& file_;
};

// In a boned figure every attachment a slot can show is placed on its bone:
// a name without a placement would draw nothing, so the content is refused.
void RequireRegions(const SkeletonData& data, const Reader& read) {
    // A placement in the default skin serves the other skins too, the same fallback that
    // Skeleton::RegionOf uses.
    const SkinData& fallback = data.DefaultSkin();
    for (size_t i = 0; i < data.slots().size(); ++i) {
        const std::string& setup = data.slots()[i].attachmentName;
        // A setup attachment may be drawn by some skins only (a hat that one character wears).
        bool placed = std::any_of(data.skins().begin(), data.skins().end(), [&](const SkinData& skin) {
            return skin.Region(static_cast<int>(i), setup) != nullptr;
        });
        if (!setup.empty() && !placed)
            read.Fail(At("slots", i) + ".attachment", "names attachment " + setup + " that no skin places");
    }
    for (size_t k = 0; k < data.skins().size(); ++k) {
        const SkinData& skin = data.skins()[k];
        for (const auto& [slot, names] : skin.attachments) {
            for (const std::string& name : names) {
                if (skin.Region(slot, name) != nullptr || fallback.Region(slot, name) != nullptr) continue;
                // Load lists each setup attachment in the default skin, even one that only another
                // skin places. A setup "hat" placed by one skin alone is therefore accepted here,
                // while a skin that lists "hat" without a placement of its own is refused.
                if (&skin == &fallback && name == data.slots()[slot].attachmentName)
                    continue;  // checked above
                read.Fail("skins." + skin.name + ".attachments." + data.slots()[slot].name,
                          "names attachment " + name + " that no skin places");
            }
        }
    }
}

std::vector<BoneTimeline> ReadTimelines(const SkeletonData& data, const Reader& read, const Value& bones,
                                        const std::string& field) {
    if (!bones.is_object()) read.Fail(field, "must be an object of bone names");
    std::vector<BoneTimeline> timelines;
    for (const auto& [name, tracks] : bones.items()) {
        std::string at = field + "." + name;
        BoneTimeline timeline;
        // The name is turned into an index once, so the timeline carries no text. Bones must
        // already be loaded.
        timeline.bone = data.FindBoneIndex(name);
        if (timeline.bone < 0) read.Fail(at, "names no bone");
        if (!tracks.is_object()) read.Fail(at, "must be an object of tracks");
        // Tracks that are not given stay empty, and Sample answers an empty track with its
        // fallback.
        for (const auto& [kind, keys] : tracks.items()) {
            if (kind == "rotate") {
                timeline.rotate = read.Keys(keys, at + ".rotate", 1);
            } else if (kind == "translate") {
                timeline.translate = read.Keys(keys, at + ".translate", 2);
            } else if (kind == "scale") {
                timeline.scale = read.Keys(keys, at + ".scale", 2);
            } else {
                read.Fail(at + "." + kind, "is not rotate, translate or scale");
            }
        }
        timelines.push_back(std::move(timeline));
    }
    return timelines;
}

}  // namespace

// Times outside the keys hold the first or last key, returned with that key's own time. In
// between, values are mixed linearly: keys (1, 10) and (3, 30) at time 1.5 give f = 0.25 and the
// value 15. Angles are not wrapped, so 350 to 10 passes through 180 halfway.
BoneKey BoneTimeline::Sample(const std::vector<BoneKey>& keys, float time, BoneKey fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // The early returns leave time strictly between the first and last key, so a later key exists
    // and is not the first one; that makes both the dereference and the step back valid.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const BoneKey& key) { return t < key.time; });
    const BoneKey& to = *after;
    const BoneKey& from = *(after - 1);
    float span = to.time - from.time;
    float f = span > 0.0f ? (time - from.time) / span : 1.0f;
    return {time, from.a + (to.a - from.a) * f, from.b + (to.b - from.b) * f};
}

// Looks in this skin only; falling back to the default skin is up to the caller. Null covers both
// a slot without placements and an unknown name.
const RegionData* SkinData::Region(int slotIndex, std::string_view attachment) const {
    auto slot = regions.find(slotIndex);
    if (slot == regions.end()) return nullptr;
    auto it = slot->second.find(std::string(attachment));
    return it == slot->second.end() ? nullptr : &it->second;
}

// Asks the list of names, not the placements, so it can be true where Region returns null, as for
// skins given as plain name lists.
bool SkinData::Has(int slotIndex, std::string_view attachment) const {
    auto it = attachments.find(slotIndex);
    if (it == attachments.end()) return false;
    return std::find(it->second.begin(), it->second.end(), attachment) != it->second.end();
}

// The original is left untouched for its other holders. A skin or animation pointer found in the
// original still points into the original, not into the copy.
std::shared_ptr<const SkeletonData> SkeletonData::Renamed(std::string name) const {
    auto copy = std::make_shared<SkeletonData>(*this);
    copy->name_ = std::move(name);
    return copy;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const ContentFile& file) {
    Reader read(file);
    const Value& root = file.Json();
    if (!root.is_object()) read.Fail("", "must be an object");
    auto data = std::make_shared<SkeletonData>();
    data->name_ = file.Name();

    // The fallback of 200 applies only when the height is absent; an explicit 0 fails the check
    // below.
    data->height_ = read.Number(root, "height", "", 200.0f);
    if (data->height_ <= 0.0f) read.Fail("height", "must be above 0");
    const Value& bones = read.Array(root, "bones", true);
    if (bones.empty()) read.Fail("bones", "is empty");
    for (size_t i = 0; i < bones.size(); ++i) {
        std::string field = At("bones", i);
        BoneData bone;
        bone.name = read.Name(bones[i], field);
        // The bone is not in the list yet, so the search sees only the ones before it.
        if (data->FindBoneIndex(bone.name) >= 0) read.Fail(field + ".name", "repeats bone " + bone.name);
        std::string parent = read.OptionalText(bones[i], "parent", field);
        if (!parent.empty()) {
            // Only earlier bones can be found, so a parent's index is always below its child's:
            // the first bone cannot name the second, and neither self-parenting nor a cycle can
            // occur. Skeleton::UpdateWorldTransform needs this for its single pass.
            bone.parent = data->FindBoneIndex(parent);
            if (bone.parent < 0) read.Fail(field + ".parent", "names no earlier bone: " + parent);
        }
        bone.x = read.Number(bones[i], "x", field, 0.0f);
        bone.y = read.Number(bones[i], "y", field, 0.0f);
        bone.rotation = read.Number(bones[i], "rotation", field, 0.0f);
        bone.length = read.Number(bones[i], "length", field, 0.0f);
        bone.scaleX = read.Number(bones[i], "scaleX", field, 1.0f);
        bone.scaleY = read.Number(bones[i], "scaleY", field, 1.0f);
        data->bones_.push_back(std::move(bone));
    }

    const Value& slots = read.Array(root, "slots", false);
    // Gathers the setup attachments of the slots, so that SkinData::Has finds them even when the
    // file's skins do not list them.
    SkinData defaultSkin{"default", {}, {}};
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string field = At("slots", i);
        SlotData slot;
        slot.name = read.Name(slots[i], field);
        if (data->FindSlotIndex(slot.name) >= 0) read.Fail(field + ".name", "repeats slot " + slot.name);
        std::string bone = read.OptionalText(slots[i], "bone", field);
        // A slot has no root fallback as a bone does: Skeleton::RegionTransform indexes the bones
        // with this value, so it must name a real one.
        if (bone.empty()) read.Fail(field + ".bone", "is missing");
        slot.bone = data->FindBoneIndex(bone);
        if (slot.bone < 0) read.Fail(field + ".bone", "names no bone: " + bone);
        slot.attachmentName = read.OptionalText(slots[i], "attachment", field);
        std::string colour = read.OptionalText(slots[i], "color", field);
        // Without a colour the slot keeps the default from SlotData.
        if (!colour.empty()) {
            std::optional<Color> parsed = Color::FromHex(colour);
            if (!parsed) read.Fail(field + ".color", "is not a colour: " + colour);
            slot.color = *parsed;
        }
        if (!slot.attachmentName.empty())
            defaultSkin.attachments[static_cast<int>(i)].push_back(slot.attachmentName);
        data->slots_.push_back(std::move(slot));
    }

    // The default skin goes in first, whether or not the file has one, because DefaultSkin returns
    // the front element.
    data->skins_.push_back(std::move(defaultSkin));
    const Value& skins = read.Array(root, "skins", false);
    for (size_t i = 0; i < skins.size(); ++i) {
        std::string field = At("skins", i);
        std::string name = read.Name(skins[i], field);
        // An entry named "default" adds to the skin built from the slots instead of counting as a
        // repeat.
        SkinData* skin = name == "default" ? &data->skins_.front() : nullptr;
        if (skin == nullptr) {
            if (data->FindSkin(name) != nullptr) read.Fail(field + ".name", "repeats skin " + name);
            data->skins_.push_back({name, {}, {}});
            // Taken after push_back, which may move the elements; the pointer is used only until
            // the end of this round.
            skin = &data->skins_.back();
        }
        if (!skins[i].contains("attachments")) continue;
        const Value& attachments = skins[i].at("attachments");
        if (!attachments.is_object()) read.Fail(field + ".attachments", "must be an object of slot names");
        for (const auto& [slotName, names] : attachments.items()) {
            std::string slotField = field + ".attachments." + slotName;
            int slot = data->FindSlotIndex(slotName);
            if (slot < 0) read.Fail(slotField, "names no slot");
            // A slot's attachments come in two forms: an object that maps names to placements, or
            // a plain list of names. One object anywhere marks the whole data as boned, and plain
            // names then need a placement in their own skin or the default one.
            if (names.is_object()) {
                for (const auto& [name, placement] : names.items()) {
                    skin->regions[slot][name] = read.Region(placement, slotField + "." + name, name);
                    // The default skin may already list the name as a setup attachment, so the
                    // check keeps it from appearing twice.
                    if (!skin->Has(slot, name)) skin->attachments[slot].push_back(name);
                }
                data->boned_ = true;
                continue;
            }
            if (!names.is_array()) read.Fail(slotField, "must be a list of attachment names");
            for (const Value& attachment : names) {
                if (!attachment.is_string()) read.Fail(slotField, "must be a list of attachment names");
                std::string text = attachment.get<std::string>();
                if (!skin->Has(slot, text)) skin->attachments[slot].push_back(text);
            }
        }
    }
    // Has to wait for the last skin, since any of them may place a setup attachment and the
    // default skin may be extended late in the list.
    if (data->boned_) RequireRegions(*data, read);

    const Value& animations = read.Array(root, "animations", false);
    for (size_t i = 0; i < animations.size(); ++i) {
        std::string field = At("animations", i);
        SkeletonAnimationData animation;
        animation.name = read.Name(animations[i], field);
        if (data->FindAnimation(animation.name) != nullptr) {
            read.Fail(field + ".name", "repeats animation " + animation.name);
        }
        // The length must be stated, as it is not derived from the keys; 0 is accepted.
        animation.duration = read.Number(animations[i], "duration", field, 0.0f, true);
        if (animation.duration < 0.0f) read.Fail(field + ".duration", "must not be below 0");
        if (animations[i].contains("bones"))
            animation.bones = ReadTimelines(*data, read, animations[i].at("bones"), field + ".bones");
        data->animations_.push_back(std::move(animation));
    }
    return data;
}

// Load also calls this while the list is still growing, and then it sees only the bones read so
// far. Names are unique, so the first match is the only one.
int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into skins_ and lives as long as this data, so a holder such as Skeleton must
// keep the data alive with it.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinData& skin : skins_) {
        if (skin.name == name) return &skin;
    }
    return nullptr;
}

// Needs at least one skin, which Load provides before it first calls this through RequireRegions.
const SkinData& SkeletonData::DefaultSkin() const {
    return skins_.front();
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationData& animation : animations_) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

}  // namespace engine
