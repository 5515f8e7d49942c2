#include "app/RandomStringArrayTool.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

int drawKey()
{
    // Rounding a uniform [0, 10] to the nearest integer, halves to even, is what makes 0 and 10
    // half as likely as the keys between them.
    return static_cast<int>(std::nearbyint(Engine::Random::range(0.0f, 10.0f)));
}

}

std::vector<std::size_t> RandomStringArrayTool::RandomizeOrder(std::vector<std::string> const& arr)
{
    struct Keyed {
        int key;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(arr.size());
    for (std::size_t i = 0; i < arr.size(); ++i) {
        auto const& element = arr[i];
        int key = drawKey();
        auto taken = [&](int k) {
            return std::any_of(keyed.begin(), keyed.end(), [&](Keyed const& p) { return p.key == k && arr[p.index] == element; });
        };
        for (int redraw = 0; redraw < kMaxRedraws && taken(key); ++redraw)
            key = drawKey();
        keyed.push_back({ key, i });
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](Keyed const& a, Keyed const& b) { return a.key < b.key; });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (auto const& p : keyed)
        order.push_back(p.index);
    return order;
}

std::vector<std::string> RandomStringArrayTool::RandomizeStrings(std::vector<std::string> const& arr)
{
    std::vector<std::string> out;
    out.reserve(arr.size());
    for (std::size_t index : RandomizeOrder(arr))
        out.push_back(arr[index]);
    return out;
}
