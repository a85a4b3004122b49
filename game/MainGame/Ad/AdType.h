#pragma once

namespace game {

/// The kinds of ad an adapter answers for; the key of its listener lists.
enum class AdType { RewardedAd = 0, InterstitialAd = 1, BannerAd = 2 };

}  // namespace game
