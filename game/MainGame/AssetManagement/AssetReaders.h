#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetContent.h"

namespace game {

/// Turns a loaded address's content into an asset of one type.
using AssetReader = std::function<std::shared_ptr<const void>(const engine::AssetContent&)>;

/// The readers LoaderAddressed::LoadAsset<T> uses, one per asset type. Each
/// feature registers the readers of its records before it loads them; a
/// reader throws engine::ContentError naming the document and the field when
/// the content is wrong, and the load then fails with that text. Program-wide;
/// main thread.
///
///   AssetReaders::Register<RoomRecord>([](const engine::AssetContent& content) {
///       return RoomRecord::Load(content.Main());
///   });
class AssetReaders final {
public:
    template <class T>
    static void Register(std::function<T(const engine::AssetContent&)> read) {
        Set(typeid(T),
            [read = std::move(read)](const engine::AssetContent& content) -> std::shared_ptr<const void> {
                return std::make_shared<const T>(read(content));
            });
    }
    template <class T>
    static AssetReader For() {
        return Get(typeid(T));
    }

    static void Set(std::type_index type, AssetReader reader);
    static AssetReader Get(std::type_index type);  // empty when none is registered
    static void Remove(std::type_index type);
};

}  // namespace game
