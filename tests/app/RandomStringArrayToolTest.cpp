#include "app/RandomStringArrayTool.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(RandomStringArrayTool, ManyEqualStringsCannotLoopForever)
{
    // Twenty equal texts would need twenty distinct keys among eleven; the redraws are bounded.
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
