/*
 * Exercises the advertising service as a recorder that shows nothing. The callbacks have run by
 * the time the call returns, so the tests read their results on the next line. The service keeps
 * its state in static functions shared by the whole process, which is why the fixture resets it
 * before and after each test.
 */
#include "engine/services/Advertising.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

class AdvertisingTest : public ::testing::Test {
protected:
    AdvertisingTest()
    {
        Advertising::reset();
        Log::setConsoleLevel(LogLevel::Error);
    }
    ~AdvertisingTest() override
    {
        Advertising::reset();
        Log::setConsoleLevel(LogLevel::Info);
    }
    static std::vector<std::string> callNames()
    {
        // Joins call and detail with a colon, so a call without detail ends in a bare one, as in
        // "removeBanner:".
        std::vector<std::string> out;
        for (auto const& c : Advertising::calls())
            out.push_back(c.call + ":" + c.detail);
        return out;
    }
};

TEST_F(AdvertisingTest, RewardedIsReadyOnlyBetweenAFetchAndItsShowing)
{
    EXPECT_FALSE(Advertising::isRewardedReady()); // nothing fetched yet

    bool fetched = false;
    Advertising::fetchRewarded([&](bool available) { fetched = available; });
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(Advertising::isRewardedReady());

    // Starts at a value other than the one expected, so Completed can only come from the callback.
    RewardedResult result = RewardedResult::NotReady;
    Advertising::showRewarded([&](RewardedResult r) { result = r; });
    EXPECT_EQ(result, RewardedResult::Completed);
    EXPECT_FALSE(Advertising::isRewardedReady()); // used up

    // With no fill the fetch still calls back, with false. fetched was true until then, so the
    // change proves the call.
    Advertising::setRewardedFill(false);
    Advertising::fetchRewarded([&](bool available) { fetched = available; });
    EXPECT_FALSE(fetched);
    Advertising::showRewarded([&](RewardedResult r) { result = r; });
    EXPECT_EQ(result, RewardedResult::NotReady);
}

TEST_F(AdvertisingTest, RecordsEveryCallInOrder)
{
    Advertising::start("pub-test");
    // A second start changes nothing but is still recorded, with a note in place of the id.
    Advertising::start("pub-other");
    EXPECT_TRUE(Advertising::started());
    Advertising::showBanner(BannerPosition::Bottom, BannerSize::SmartLandscape);
    EXPECT_TRUE(Advertising::bannerVisible());
    Advertising::removeBanner();
    EXPECT_FALSE(Advertising::bannerVisible());
    bool closed = false;
    Advertising::showInterstitial([&] { closed = true; });
    EXPECT_TRUE(closed);

    EXPECT_EQ(callNames(), (std::vector<std::string> {
                               "start:pub-test",
                               "start:already started; ignored",
                               "showBanner:bottom SmartLandscape",
                               "removeBanner:",
                               "showInterstitial:",
                           }));
}
