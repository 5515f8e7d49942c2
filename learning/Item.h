#pragma once

#include <string>

// An entry of the lesson index: the lesson's name and its order in the chapter.
struct Item {
    std::string name;
    int orderNmb { 0 };
};
