#pragma once
#include <map>
#include <string>

namespace game {

/// A request for an interstitial ad: where it was asked for and extra
/// analytics detail. The rewarded-ad request does not take it.
struct InterstitialAdData {
    std::string interstitialAdPlace;
    std::map<std::string, std::string> keyValuePair;  // created empty
};

}  // namespace game
