#pragma once
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// Base of the level-complete screens: a view whose claim is its own.
class BaseLevelCompleteView : public BaseView {
public:
    virtual void OnClaimReward() = 0;
};

}  // namespace game
