/*
 * Simulates advertising in memory: no ad is shown, and each request changes a few flags and is
 * written to a call list and the debug log. Callbacks run before the requesting function returns.
 * A rewarded ad goes from fetched to ready to used up, and whether a fetch succeeds is set through
 * setRewardedFill.
 */
#include "engine/services/Advertising.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {

    struct AdState {
        bool started { false };
        bool banner { false };
        bool rewardedReady { false };
        bool fill { true };
        std::vector<AdCall> calls;
    };

    AdState& ads()
    {
        static AdState state;
        return state;
    }

    void record(std::string call, std::string detail)
    {
        Log::debug("Advertising: " + call + (detail.empty() ? "" : " (" + detail + ")"));
        // The strings are moved only here, after the log line has been built from them.
        ads().calls.push_back(AdCall { std::move(call), std::move(detail) });
    }

}

void Advertising::start(std::string const& publisherId)
{
    if (ads().started) {
        record("start", "already started; ignored");
        return;
    }
    ads().started = true;
    record("start", publisherId);
}

bool Advertising::started() { return ads().started; }

void Advertising::showBanner(BannerPosition position, BannerSize size)
{
    ads().banner = true;
    record("showBanner", std::string(position == BannerPosition::Top ? "top" : "bottom") + (size == BannerSize::SmartLandscape ? " SmartLandscape" : " Standard"));
}

void Advertising::removeBanner()
{
    ads().banner = false;
    record("removeBanner", "");
}

bool Advertising::bannerVisible() { return ads().banner; }

void Advertising::showInterstitial(std::function<void()> onClosed)
{
    record("showInterstitial", "");
    if (onClosed)
        onClosed();
}

void Advertising::fetchRewarded(std::function<void(bool)> onFetched)
{
    // An ad already fetched stays available even if fill has since been turned off.
    bool available = ads().rewardedReady || ads().fill;
    ads().rewardedReady = available;
    record("fetchRewarded", available ? "available" : "none available");
    if (onFetched)
        onFetched(available);
}

bool Advertising::isRewardedReady()
{
    // The query itself is recorded, so repeated polling lengthens the call list.
    record("isRewardedReady", ads().rewardedReady ? "ready" : "not ready");
    return ads().rewardedReady;
}

void Advertising::showRewarded(std::function<void(RewardedResult)> onFinished)
{
    RewardedResult result = ads().rewardedReady ? RewardedResult::Completed : RewardedResult::NotReady;
    // Cleared before the callback runs, so a callback that fetches the next ad keeps its new ready
    // state.
    ads().rewardedReady = false;
    record("showRewarded", result == RewardedResult::Completed ? "shown" : "none ready; nothing shown");
    if (onFinished)
        onFinished(result);
}

void Advertising::setRewardedFill(bool available) { ads().fill = available; }
std::vector<AdCall> const& Advertising::calls() { return ads().calls; }
// Replaces the whole state, which also empties the list that references from calls() point to.
void Advertising::reset() { ads() = AdState {}; }

}
