/*
 * Forces the attachments listed for a look onto the slots of the skeleton above it, and measures
 * the box they cover. Enabling and each late update run the same pass, which puts back attachments
 * that something else changed and renews the slots' alpha. Disabling restores the setup attachment
 * and colour, but only in slots that still show this look.
 */
#include "engine/rig/AttachmentRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/material/MaterialEffects.h"
#include "engine/rig/SkeletonComponent.h"

namespace engine {

SkeletonComponent* AttachmentRenderer::Figure() const {
    // The search starts at the parent, so a skeleton on the look's own object is not found, and a
    // look without a parent has no figure.
    GameObject* object = gameObject().parent();
    return object == nullptr ? nullptr : object->GetComponentInParent<SkeletonComponent>();
}

std::optional<RectF> AttachmentRenderer::SkeletonBox() const {
    SkeletonComponent* figure = Figure();
    const Skeleton* skeleton = figure == nullptr ? nullptr : figure->skeleton();
    if (skeleton == nullptr) return std::nullopt;
    std::optional<RectF> box;
    for (const auto& [slotName, attachment] : attachments) {
        const Slot* slot = skeleton->FindSlot(slotName);
        // A slot now showing another attachment adds nothing to this look's box.
        if (slot == nullptr || !slot->attachment || slot->attachment->name != attachment) continue;
        const RegionData* region = skeleton->RegionOf(*slot);
        if (region == nullptr) continue;
        BoneMatrix placed = skeleton->RegionTransform(*slot, *region);
        // The region is centred on its origin, so its corners lie half a width and half a height
        // away; transforming all four keeps the box right for a turned bone.
        for (float cx : {-0.5f, 0.5f})
            for (float cy : {-0.5f, 0.5f}) {
                Vector2 corner = placed.Apply({cx * region->width, cy * region->height});
                if (!box) {
                    box = RectF{corner.x, corner.y, 0.0f, 0.0f};
                    continue;
                }
                // Both far edges are taken before x and y move, because they are derived from
                // them. Here y points up, so Bottom() is the upper edge.
                float right = std::max(box->Right(), corner.x), top = std::max(box->Bottom(), corner.y);
                box->x = std::min(box->x, corner.x);
                box->y = std::min(box->y, corner.y);
                box->w = right - box->x;
                box->h = top - box->y;
            }
    }
    return box;
}

void AttachmentRenderer::OnEnable() {
    Wear();
}

void AttachmentRenderer::LateUpdate() {
    Wear();
}

void AttachmentRenderer::Wear() {
    SkeletonComponent* figure = Figure();
    Skeleton* skeleton = figure == nullptr ? nullptr : figure->skeleton();
    if (skeleton == nullptr) return;
    float alpha =
        MaterialEffects::Apply(materials.ActiveMaterial(), &materials.PropertyBlock(), {Color::White(), 0.0f})
            .tint.a;
    for (const auto& [slotName, attachment] : attachments) {
        Slot* slot = skeleton->FindSlot(slotName);
        if (slot == nullptr || !skeleton->GetAttachment(slot->index, attachment)) {
            if (!reported_)
                Log::Error("rig: look " + gameObject().name() + " names " + slotName + "/" + attachment +
                           ", which " + skeleton->Data().name() + " has not");
            reported_ = true;
            continue;
        }
        if (!slot->attachment || slot->attachment->name != attachment)
            skeleton->SetAttachment(slotName, attachment);
        // Starts from the setup alpha each time, so repeated passes do not compound the fade:
        // setup 0.8 at opacity 0.5 stays 0.4.
        slot->color.a = skeleton->Data().slots()[slot->index].color.a * alpha;
    }
}

void AttachmentRenderer::OnDisable() {
    SkeletonComponent* figure = Figure();
    Skeleton* skeleton = figure == nullptr ? nullptr : figure->skeleton();
    if (skeleton == nullptr) return;
    for (const auto& [slotName, attachment] : attachments) {
        Slot* slot = skeleton->FindSlot(slotName);
        // Another look of the same slot may already have taken it over.
        if (slot == nullptr || !slot->attachment || slot->attachment->name != attachment) continue;
        const SlotData& setup = skeleton->Data().slots()[slot->index];
        slot->attachment = skeleton->GetAttachment(slot->index, setup.attachmentName);
        slot->color = setup.color;
    }
}

}  // namespace engine
