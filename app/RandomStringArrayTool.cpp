#include "app/RandomStringArrayTool.h"

#include "engine/core/Random.h"

#include <numeric>
#include <utility>

std::vector<std::size_t> RandomStringArrayTool::RandomizeOrder(std::vector<std::string> const& arr)
{
    // Options are stored with the right answers first, and an order question in its solved order:
    // any lean towards the stored order would give the answer away. Each place is filled by a fair
    // draw among the positions not yet placed, so every order comes out equally often.
    std::vector<std::size_t> order(arr.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    for (std::size_t i = order.size(); i > 1; --i) {
        auto const pick = static_cast<std::size_t>(Engine::Random::range(0, static_cast<int>(i)));
        std::swap(order[i - 1], order[pick]);
    }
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
