#include "app/RandomStringArrayTool.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

TEST(RandomStringArrayTool, ReturnsTheSameStringsInSomeOrder)
{
    struct Case {
        char const* name;
        std::vector<std::string> input;
    } const cases[] = {
        { "four distinct", { "Channel 16", "Channel 70", "Channel 06", "Channel 13" } },
        { "two equal", { "MAYDAY", "MAYDAY", "PAN-PAN" } },
        { "empty entries", { "", "SECURITE", "" } },
        { "one element", { "Over" } },
        { "none", {} },
    };
    Engine::Random::setSeed(1234);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        for (int run = 0; run < 50; ++run) {
            auto input = c.input;
            auto out = RandomStringArrayTool::RandomizeStrings(input);
            EXPECT_EQ(input, c.input) << "the input must not change";
            auto a = out, b = c.input;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
        }
    }
}

TEST(RandomStringArrayTool, EveryOrderOccurs)
{
    Engine::Random::setSeed(99);
    std::map<std::vector<std::string>, int> seen;
    for (int run = 0; run < 2000; ++run)
        ++seen[RandomStringArrayTool::RandomizeStrings({ "A", "B", "C" })];
    EXPECT_EQ(seen.size(), 6u);
}

TEST(RandomStringArrayTool, EveryOrderOfFourOptionsIsEquallyLikely)
{
    // Options are stored right answers first and an order question in its solved order, so any
    // lean towards the stored order shows the answer. One shuffle per seed over many seeds: the 24
    // orders are counted against a fair share, with a chi-square bound (23 degrees of freedom) that
    // a fair shuffle exceeds less than once in a hundred million runs, and the two shares a trainee
    // would notice: a right answer on top in a two-right selection, and an order question already solved.
    std::vector<std::string> const options { "right 1", "right 2", "wrong 1", "wrong 2" };
    constexpr int kDraws = 24000;
    std::map<std::vector<std::size_t>, int> orders;
    int rightFirst = 0;
    for (int seed = 1; seed <= kDraws; ++seed) {
        Engine::Random::setSeed(static_cast<std::uint32_t>(seed));
        auto order = RandomStringArrayTool::RandomizeOrder(options);
        ++orders[order];
        rightFirst += order[0] < 2 ? 1 : 0;
    }
    ASSERT_EQ(orders.size(), 24u) << "every order occurs";
    double const expected = kDraws / 24.0;
    double chiSquare = 0;
    for (auto const& [order, seen] : orders)
        chiSquare += (seen - expected) * (seen - expected) / expected;
    double const solved = orders[{ 0, 1, 2, 3 }] / static_cast<double>(kDraws);
    double const rightOnTop = rightFirst / static_cast<double>(kDraws);
    std::printf("shuffle of four over %d seeds: chi-square %.1f, a right option first %.1f %%, stored order kept %.2f %%\n", kDraws, chiSquare,
        100 * rightOnTop, 100 * solved);
    EXPECT_LT(chiSquare, 80.0);
    EXPECT_NEAR(rightOnTop, 0.5, 0.02);
    EXPECT_NEAR(solved, 1.0 / 24, 0.008);
}

TEST(RandomStringArrayTool, ManyEqualStringsCannotLoopForever)
{
    // Twenty equal texts, more than any scheme of a few distinct keys could keep apart, come back whole.
    Engine::Random::setSeed(7);
    std::vector<std::string> same(20, "Channel 16");
    EXPECT_EQ(RandomStringArrayTool::RandomizeStrings(same), same);
}

TEST(RandomStringArrayTool, OrderCarriesWhatBelongsToEachStringAlsoWithEqualTexts)
{
    // A question whose right and wrong answers read the same: pairing shuffled texts back to flags
    // by their text would give both the same flag; moving by position keeps one right answer.
    std::vector<std::string> const texts { "Channel 16", "Channel 70", "Channel 16", "Channel 13" };
    std::vector<bool> const correct { true, false, false, false };
    Engine::Random::setSeed(5);
    std::map<std::size_t, int> firstSeen;
    for (int run = 0; run < 200; ++run) {
        auto order = RandomStringArrayTool::RandomizeOrder(texts);
        ASSERT_EQ(order.size(), texts.size());
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::size_t> { 0, 1, 2, 3 })) << "a permutation";
        EXPECT_EQ(std::count_if(order.begin(), order.end(), [&](std::size_t i) { return correct[i]; }), 1);
        ++firstSeen[order[0]];
    }
    EXPECT_EQ(firstSeen.size(), 4u) << "every option comes first sometimes";
    Engine::Random::setSeed(11);
    auto order = RandomStringArrayTool::RandomizeOrder(texts);
    Engine::Random::setSeed(11);
    auto strings = RandomStringArrayTool::RandomizeStrings(texts);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(strings[i], texts[order[i]]) << "the strings follow the same shuffle";
}
