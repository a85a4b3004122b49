#pragma once
#include <optional>

namespace game {

/// Where a board-side feature keeps its saved value: the board, the storage
/// and the order level each hold one strategy, chosen by the scene builder.
/// TStored is what SaveData takes, TReturned what GetData gives back (none
/// while nothing is saved).
template <class TStored, class TReturned = TStored>
class IDataSaveStrategy {
public:
    virtual ~IDataSaveStrategy() = default;
    virtual void SaveData(const TStored& value) = 0;
    virtual std::optional<TReturned> GetData() const = 0;
};

}  // namespace game
