#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The shuffle that puts answer options in random order.
class RandomStringArrayTool {
public:
    // A new array of the same strings in random order, every order equally likely (equal strings
    // count as distinct entries); drawn from the engine's seeded random source, so a seed repeats
    // the order. The input is not changed.
    static std::vector<std::string> RandomizeStrings(std::vector<std::string> const& arr);
    // The same shuffle given as positions: element i of the result is the index in `arr` of the
    // string RandomizeStrings would put at i. Whatever belongs with each string (an answer
    // option's correct flag) moves with it, also when two strings are equal.
    static std::vector<std::size_t> RandomizeOrder(std::vector<std::string> const& arr);
};
