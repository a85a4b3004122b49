#pragma once

namespace game {

class BaseItem;

/// How every storable item kind enters and leaves the storage: on entry the
/// item leaves the item registry and the selection, its object is hidden and
/// the board is saved; on exit its object shows again and it rejoins the
/// registry. Stateless; the kinds call it with themselves.
class StorageInteractionBehaviour final {
public:
    static void OnEnterStorage(BaseItem& item);
    static void OnExitStorage(BaseItem& item);
};

}  // namespace game
