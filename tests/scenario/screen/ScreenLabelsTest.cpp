#include "engine/core/Paths.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string>

// Every text of the simulator's screens that is filled by its tag has its label in both languages:
// a missing one would leave the trainee reading the English placeholder, or nothing.
TEST(SimulatorScreenTexts, EveryTaggedTextHasItsLabelInBothLanguages)
{
    std::filesystem::path resources = VHF_BINARY_DIR "/resources";
    std::set<std::string> tags;
    std::vector<std::filesystem::path> files { resources / "scenes" / "SimulationHome.xml" };
    for (auto const& entry : std::filesystem::directory_iterator(resources / "prefabs" / "simulation"))
        files.push_back(entry.path());
    for (auto const& file : files) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str())) << file;
        for (auto node : doc.select_nodes("//GameObject[@tag][Text]"))
            tags.insert(node.node().attribute("tag").value());
    }
    // The scenario's own texts are written by the runner, not by the scan.
    tags.erase("IntroTitle");
    tags.erase("IntroText");
    ASSERT_GT(tags.size(), 80u);
    SQLite::Database db((resources / "BRIMDATA").string(), SQLite::OPEN_READONLY);
    for (auto const& tag : tags) {
        for (int language : { 1, 2 }) {
            SCOPED_TRACE(tag + " in " + std::to_string(language));
            SQLite::Statement q(db, "SELECT Text FROM Labels WHERE Key = ? AND IdLanguage = ?");
            q.bind(1, tag);
            q.bind(2, language);
            ASSERT_TRUE(q.executeStep());
            EXPECT_FALSE(q.getColumn(0).getString().empty());
        }
    }
}
