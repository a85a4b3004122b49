#include "engine/rig/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {

using json::Value;

std::string At(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

class Reader {
public:
    explicit Reader(const ContentFile& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw ContentError(file_.Name(), field, message);
    }

    const Value& Array(const Value& parent, const std::string& key, bool required) const {
        static const Value empty = Value::array();
        if (!parent.contains(key)) {
            if (required) Fail(key, "is missing");
            return empty;
        }
        const Value& value = parent.at(key);
        if (!value.is_array()) Fail(key, "must be a list");
        return value;
    }

    std::string Name(const Value& item, const std::string& field) const {
        if (!item.is_object()) Fail(field, "must be an object");
        if (!item.contains("name") || !item.at("name").is_string() ||
            item.at("name").get<std::string>().empty()) {
            Fail(field + ".name", "must be a name");
        }
        return item.at("name").get<std::string>();
    }

    std::string OptionalText(const Value& item, const std::string& key, const std::string& field) const {
        if (!item.contains(key) || item.at(key).is_null()) return {};
        if (!item.at(key).is_string()) Fail(field + "." + key, "must be text");
        return item.at(key).get<std::string>();
    }

    float Number(const Value& item, const std::string& key, const std::string& field, float fallback,
                 bool required = false) const {
        if (!item.contains(key)) {
            if (required) Fail(field + "." + key, "is missing");
            return fallback;
        }
        if (!item.at(key).is_number()) Fail(field + "." + key, "must be a number");
        return item.at(key).get<float>();
    }

private:
    const ContentFile& file_;
};

}  // namespace

bool SkinData::Has(int slotIndex, std::string_view attachment) const {
    auto it = attachments.find(slotIndex);
    if (it == attachments.end()) return false;
    return std::find(it->second.begin(), it->second.end(), attachment) != it->second.end();
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const ContentFile& file) {
    Reader read(file);
    const Value& root = file.Json();
    if (!root.is_object()) read.Fail("", "must be an object");
    auto data = std::make_shared<SkeletonData>();
    data->name_ = file.Name();

    const Value& bones = read.Array(root, "bones", true);
    if (bones.empty()) read.Fail("bones", "is empty");
    for (size_t i = 0; i < bones.size(); ++i) {
        std::string field = At("bones", i);
        BoneData bone;
        bone.name = read.Name(bones[i], field);
        if (data->FindBoneIndex(bone.name) >= 0) read.Fail(field + ".name", "repeats bone " + bone.name);
        std::string parent = read.OptionalText(bones[i], "parent", field);
        if (!parent.empty()) {
            bone.parent = data->FindBoneIndex(parent);
            if (bone.parent < 0) read.Fail(field + ".parent", "names no earlier bone: " + parent);
        }
        bone.x = read.Number(bones[i], "x", field, 0.0f);
        bone.y = read.Number(bones[i], "y", field, 0.0f);
        bone.rotation = read.Number(bones[i], "rotation", field, 0.0f);
        bone.length = read.Number(bones[i], "length", field, 0.0f);
        data->bones_.push_back(std::move(bone));
    }

    const Value& slots = read.Array(root, "slots", false);
    SkinData defaultSkin{"default", {}};
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string field = At("slots", i);
        SlotData slot;
        slot.name = read.Name(slots[i], field);
        if (data->FindSlotIndex(slot.name) >= 0) read.Fail(field + ".name", "repeats slot " + slot.name);
        std::string bone = read.OptionalText(slots[i], "bone", field);
        if (bone.empty()) read.Fail(field + ".bone", "is missing");
        slot.bone = data->FindBoneIndex(bone);
        if (slot.bone < 0) read.Fail(field + ".bone", "names no bone: " + bone);
        slot.attachmentName = read.OptionalText(slots[i], "attachment", field);
        std::string colour = read.OptionalText(slots[i], "color", field);
        if (!colour.empty()) {
            std::optional<Color> parsed = Color::FromHex(colour);
            if (!parsed) read.Fail(field + ".color", "is not a colour: " + colour);
            slot.color = *parsed;
        }
        if (!slot.attachmentName.empty())
            defaultSkin.attachments[static_cast<int>(i)].push_back(slot.attachmentName);
        data->slots_.push_back(std::move(slot));
    }

    data->skins_.push_back(std::move(defaultSkin));
    const Value& skins = read.Array(root, "skins", false);
    for (size_t i = 0; i < skins.size(); ++i) {
        std::string field = At("skins", i);
        std::string name = read.Name(skins[i], field);
        SkinData* skin = name == "default" ? &data->skins_.front() : nullptr;
        if (skin == nullptr) {
            if (data->FindSkin(name) != nullptr) read.Fail(field + ".name", "repeats skin " + name);
            data->skins_.push_back({name, {}});
            skin = &data->skins_.back();
        }
        if (!skins[i].contains("attachments")) continue;
        const Value& attachments = skins[i].at("attachments");
        if (!attachments.is_object()) read.Fail(field + ".attachments", "must be an object of slot names");
        for (const auto& [slotName, names] : attachments.items()) {
            std::string slotField = field + ".attachments." + slotName;
            int slot = data->FindSlotIndex(slotName);
            if (slot < 0) read.Fail(slotField, "names no slot");
            if (!names.is_array()) read.Fail(slotField, "must be a list of attachment names");
            for (const Value& attachment : names) {
                if (!attachment.is_string()) read.Fail(slotField, "must be a list of attachment names");
                std::string text = attachment.get<std::string>();
                if (!skin->Has(slot, text)) skin->attachments[slot].push_back(text);
            }
        }
    }

    const Value& animations = read.Array(root, "animations", false);
    for (size_t i = 0; i < animations.size(); ++i) {
        std::string field = At("animations", i);
        SkeletonAnimationData animation;
        animation.name = read.Name(animations[i], field);
        if (data->FindAnimation(animation.name) != nullptr) {
            read.Fail(field + ".name", "repeats animation " + animation.name);
        }
        animation.duration = read.Number(animations[i], "duration", field, 0.0f, true);
        if (animation.duration < 0.0f) read.Fail(field + ".duration", "must not be below 0");
        data->animations_.push_back(std::move(animation));
    }
    return data;
}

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

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinData& skin : skins_) {
        if (skin.name == name) return &skin;
    }
    return nullptr;
}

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
