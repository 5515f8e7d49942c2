#pragma once

#include <string>

// The language the trainer speaks: its id in the database, its name and its code ("EN", "ES"),
// which also names the resource folders of voice clips and lessons.
class Language {
public:
    enum class LanguageSettings {
        English = 1,
        Spanish = 2,
    };

    int language { 0 };
    std::string name;
    std::string code;
};
