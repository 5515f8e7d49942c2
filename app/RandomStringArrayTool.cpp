#include "app/RandomStringArrayTool.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int drawKey()
{
    // Rounding a uniform [0, 10] to the nearest integer, halves to even, is what makes 0 and 10
    // half as likely as the keys between them.
    return static_cast<int>(std::nearbyint(Engine::Random::range(0.0f, 10.0f)));
}

}

std::vector<std::string> RandomStringArrayTool::RandomizeStrings(std::vector<std::string> const& arr)
{
    std::vector<std::pair<int, std::string>> keyed;
    keyed.reserve(arr.size());
    for (auto const& element : arr) {
        int key = drawKey();
        auto taken = [&](int k) {
            return std::any_of(keyed.begin(), keyed.end(), [&](auto const& p) { return p.first == k && p.second == element; });
        };
        for (int redraw = 0; redraw < kMaxRedraws && taken(key); ++redraw)
            key = drawKey();
        keyed.emplace_back(key, element);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (auto& p : keyed)
        out.push_back(std::move(p.second));
    return out;
}
