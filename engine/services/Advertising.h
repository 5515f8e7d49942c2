#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class BannerPosition { Top,
    Bottom };
enum class BannerSize { Standard,
    SmartLandscape };
enum class RewardedResult {
    Completed, // shown to its end
    NotReady, // nothing had been fetched (or the fetch found none); nothing shown
};

// One call made to the advertising layer, as recorded.
struct AdCall {
    std::string call; // "start", "showBanner", "removeBanner", "showInterstitial",
                      // "fetchRewarded", "isRewardedReady", "showRewarded"
    std::string detail; // arguments or outcome ("bottom SmartLandscape", "ready", "not ready")
};

// The advertising layer of the trainer: every call is recorded and logged and nothing goes to a
// network. The flow of a real network's calls is kept, so callers behave as they would with one:
//  - a rewarded advertisement is ready only after fetchRewarded found one (setRewardedFill
//    decides whether fetches find one), and showing it uses it up until the next fetch;
//  - completion callbacks are called before the call returns (no advertisement takes time).
class Advertising {
public:
    // Starts the layer with the publisher id; calls after the first are recorded and ignored.
    static void start(std::string const& publisherId);
    static bool started();

    static void showBanner(BannerPosition position, BannerSize size);
    static void removeBanner();
    static bool bannerVisible();

    static void showInterstitial(std::function<void()> onClosed = {});

    // Asks for a rewarded advertisement; `onFetched(available)`.
    static void fetchRewarded(std::function<void(bool available)> onFetched = {});
    static bool isRewardedReady();
    static void showRewarded(std::function<void(RewardedResult)> onFinished = {});

    // Whether fetches find an advertisement (true unless set; tests set false for "no fill").
    static void setRewardedFill(bool available);

    static std::vector<AdCall> const& calls();
    // Forgets calls and state (tests).
    static void reset();
};

}
