#pragma once
#include <string>

#include "engine/json/JsonRecord.h"

namespace game {

/// The moods a customer figure plays; content names the clip of each.
enum class CustomerExpression {
    None = 0,
    InAnimation = 1,
    IdelAnimation = 2,
    HappyAnimation = 3,
    HappyIdelAnimation = 4,
    OutAnimation = 5,
};

/// One expression's clip and the expression that follows it (None for none).
struct CustomerExpressionRigAnimationInfo {
    CustomerExpression customerExpressionType = CustomerExpression::None;
    std::string currentExpressionAnimationID;
    bool isLoop = false;
    CustomerExpression nextExpressionType = CustomerExpression::None;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CustomerExpressionRigAnimationInfo, customerExpressionType,
                                                currentExpressionAnimationID, isLoop, nextExpressionType)

}  // namespace game
