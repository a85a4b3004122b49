#pragma once
#include <string>

namespace game {

/// The served customer order.
/// Program-wide, no state of its own.
class OrderAnalytics final {
public:
    static void CustomerOrderServed(int levelNo, const std::string& orderID);
};

}  // namespace game
