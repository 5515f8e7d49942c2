#pragma once

#include <string>

namespace API {

// A country of the school service's list.
struct Country {
    int Id { 0 };
    std::string Name;
    bool operator==(Country const&) const = default;
};

// A nautical school of one country, as the school service lists it.
struct NavigationSchool {
    int Id { 0 };
    std::string Name;
    bool operator==(NavigationSchool const&) const = default;
};

}
