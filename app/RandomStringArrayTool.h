#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The shuffle that puts answer options in random order.
class RandomStringArrayTool {
public:
    // How many times one element may redraw its key before it takes a key already paired with an
    // equal text. Equal texts can share every key, so without a bound they could redraw forever.
    static constexpr int kMaxRedraws = 64;

    // A new array of the same strings in random order; the input is not changed. Each element
    // draws a key from 0 to 10 (the ends half as likely), redrawn while the same (key, text) pair
    // is already taken; the elements are then ordered by key, equal keys keeping input order.
    static std::vector<std::string> RandomizeStrings(std::vector<std::string> const& arr);
    // The same shuffle given as positions: element i of the result is the index in `arr` of the
    // string RandomizeStrings would put at i. Whatever belongs with each string (an answer
    // option's correct flag) moves with it, also when two strings are equal.
    static std::vector<std::size_t> RandomizeOrder(std::vector<std::string> const& arr);
};
