#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetContent.h"
#include "engine/content/ContentError.h"
#include "engine/json/Json.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace game {

/// One value inside a downloaded document, with the asset it came from and its
/// path from the document's root ("entityAssets[2].fixedItemId"), so that a
/// reader can name exactly what is wrong. Every failure is an
/// engine::ContentError of the asset and the path. A view: the document (and
/// the content, when given) must outlive it.
class ContentNode final {
public:
    ContentNode(const engine::AssetContent* content, std::string asset, const engine::json::Value& value,
                std::string path = "");
    /// The main document of a loaded address.
    static ContentNode MainOf(const engine::AssetContent& content);

    const std::string& Asset() const { return asset_; }
    const std::string& Path() const { return path_; }
    const engine::json::Value& Json() const { return *value_; }
    const engine::AssetContent* Content() const { return content_; }

    bool IsNull() const { return value_->is_null(); }
    bool Has(std::string_view field) const;  // present and not null
    /// A member; absent members read as null.
    ContentNode Field(std::string_view field) const;
    /// The elements of an array member; absent or null gives none, anything else but an array fails.
    std::vector<ContentNode> List(std::string_view field) const;

    /// This value as T (through its JSON reader); a wrong type fails naming this path.
    template <class T>
    T As() const {
        try {
            return engine::json::FromValue<T>(*value_);
        } catch (const engine::json::JsonError& error) {
            throw engine::ContentError(asset_, engine::json::detail::JoinField(path_, error.Field()),
                                       error.Reason());
        }
    }
    /// A member as T; absent or null gives the fallback.
    template <class T>
    T Get(std::string_view field, T fallback = {}) const {
        ContentNode node = Field(field);
        return node.IsNull() ? fallback : node.template As<T>();
    }
    /// A member as T that must be there.
    template <class T>
    T Require(std::string_view field) const {
        ContentNode node = Field(field);
        if (node.IsNull()) node.Fail("is missing");
        return node.template As<T>();
    }
    /// A text member that must be there and not be blank.
    std::string RequireText(std::string_view field) const;
    /// {"x":..,"y":..[,"z":..]} or [x, y[, z]]; absent gives zero.
    engine::Vector2 Vector2Field(std::string_view field) const;
    engine::Vector3 Vector3Field(std::string_view field) const;
    /// A sprite by its library name: one of the loaded packs' sprites, else
    /// the game's own artwork. Absent or null gives none; an unknown name fails.
    engine::SpritePtr SpriteField(std::string_view field) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    const engine::AssetContent* content_;
    std::string asset_;
    const engine::json::Value* value_;
    std::string path_;
};

}  // namespace game
