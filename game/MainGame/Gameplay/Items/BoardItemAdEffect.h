#pragma once
#include <optional>
#include <string>

#include "game/MainGame/Ad/PendingAdEffect.h"

namespace game {

class BaseItem;

/// The board's side of a rewarded ad watched for an item (a bubble's burst,
/// a source's or a timed item's cut wait): the record AdManager keeps while
/// the ad stands, naming the item by its cell and id, and the applier that
/// gives the item its ad at the next board load when the game ended before
/// the close. The board registers the applier once its items are laid out.
class BoardItemAdEffect final {
public:
    static constexpr const char* kFeature = "BoardItem";

    /// "<cell id>:<item id>" of the item as it stands now.
    static PendingAdEffect For(const BaseItem& item);
    /// The item the key names on the live board, when it is still there.
    static BaseItem* Find(const std::string& key);

    static void Register();
    static void Deregister();

private:
    static void Apply(const std::string& key);
};

}  // namespace game
