/*
 * Walks a JSON document by handing out small nodes, each pointing at a value and carrying the path
 * that led there. Field is the base step: the other readers go through it, so absent and null
 * members look alike to them, and each then decides whether that means a fallback, an empty result
 * or a failure. Failures end in Fail or in As, which throw with the asset and path attached.
 */
#include "game/MainGame/AssetManagement/ContentNode.h"

#include <algorithm>
#include <cctype>

#include "engine/render/SpriteLibrary.h"

namespace game {
namespace {

const engine::json::Value& Null() {
    // Static because nodes keep a pointer to their value; a temporary null would leave that
    // pointer dangling.
    static const engine::json::Value null;
    return null;
}

std::string Join(const std::string& path, std::string_view field) {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

// Reads one vector component from either notation. For [3, 4], index 2 is past the end and gives
// 0, so a two-element array is accepted as a Vector3; elements beyond those asked for are ignored.
float Component(const ContentNode& node, const char* axis, int index) {
    const engine::json::Value& value = node.Json();
    if (value.is_array()) {
        if (index >= static_cast<int>(value.size())) return 0.0f;
        // The element gets a node of its own so that a wrong type is reported at, say,
        // "position[1]" and not at the whole array.
        return ContentNode(node.Content(), node.Asset(), value[index],
                           node.Path() + "[" + std::to_string(index) + "]")
            .As<float>();
    }
    // A null node gives 0 here, while a plain number or text fails inside Field as not being an
    // object.
    return node.Get<float>(axis, 0.0f);
}

}  // namespace

ContentNode::ContentNode(const engine::AssetContent* content, std::string asset,
                         const engine::json::Value& value, std::string path)
    : content_(content), asset_(std::move(asset)), value_(&value), path_(std::move(path)) {}

ContentNode ContentNode::MainOf(const engine::AssetContent& content) {
    const engine::ContentFile& file = content.Main();
    return ContentNode(&content, file.Name(), file.Json());
}

bool ContentNode::Has(std::string_view field) const {
    return !Field(field).IsNull();
}

ContentNode ContentNode::Field(std::string_view field) const {
    if (!value_->is_object()) {
        // Null is let through so that lookups can be chained: a member of an absent member is
        // again null, with the full path kept for a later message.
        if (!value_->is_null()) Fail(std::string("must be an object, but is ") + value_->type_name());
        return ContentNode(content_, asset_, Null(), Join(path_, field));
    }
    auto found = value_->find(std::string(field));
    // Both branches are references to lasting values, so the new node points into the document
    // itself and not at a copy.
    return ContentNode(content_, asset_, found == value_->end() ? Null() : *found, Join(path_, field));
}

std::vector<ContentNode> ContentNode::List(std::string_view field) const {
    ContentNode list = Field(field);
    std::vector<ContentNode> items;
    if (list.IsNull()) return items;
    if (!list.value_->is_array())
        list.Fail(std::string("must be an array, but is ") + list.value_->type_name());
    for (std::size_t i = 0; i < list.value_->size(); ++i)
        items.emplace_back(content_, asset_, (*list.value_)[i], list.path_ + "[" + std::to_string(i) + "]");
    return items;
}

std::string ContentNode::RequireText(std::string_view field) const {
    std::string text = Require<std::string>(field);
    // An empty text also counts as blank, since all_of is true for an empty range. The unsigned
    // char parameter matters: isspace is undefined for negative values, which plain char can give
    // for non-ASCII bytes.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        Field(field).Fail("is blank");
    return text;
}

engine::Vector2 ContentNode::Vector2Field(std::string_view field) const {
    ContentNode node = Field(field);
    return {Component(node, "x", 0), Component(node, "y", 1)};
}

engine::Vector3 ContentNode::Vector3Field(std::string_view field) const {
    ContentNode node = Field(field);
    return {Component(node, "x", 0), Component(node, "y", 1), Component(node, "z", 2)};
}

engine::SpritePtr ContentNode::SpriteField(std::string_view field) const {
    ContentNode node = Field(field);
    if (node.IsNull()) return nullptr;
    const std::string name = node.As<std::string>();
    // Packs come first, so a pack's sprite wins over game artwork of the same name, and the first
    // match wins among packs. Without content only the artwork is tried.
    if (content_ != nullptr)
        for (const std::shared_ptr<const engine::LoadedPack>& pack : content_->Packs())
            for (const engine::SpritePtr& sprite : pack->Sprites())
                if (sprite->Name() == name) return sprite;
    // Checked before Get so that an unknown name is reported with this field's path.
    if (!engine::SpriteLibrary::HasArtwork(name)) node.Fail("names no sprite '" + name + "'");
    return engine::SpriteLibrary::Get(name);
}

void ContentNode::Fail(const std::string& message) const {
    throw engine::ContentError(asset_, path_, message);
}

}  // namespace game
