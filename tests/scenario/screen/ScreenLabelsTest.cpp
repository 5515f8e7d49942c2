#include "engine/core/Paths.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cctype>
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

// The help's page on the DSC menu names each option as the radio's menu shows it, in both
// languages: a trainee looks for the words on the display.
TEST(SimulatorScreenTexts, TheHelpOnTheDSCMenuNamesEachOptionAsTheMenuShowsIt)
{
    std::filesystem::path resources = VHF_BINARY_DIR "/resources";
    SQLite::Database db((resources / "BRIMDATA").string(), SQLite::OPEN_READONLY);
    auto label = [&db](std::string const& key, int language) {
        SQLite::Statement q(db, "SELECT Text FROM Labels WHERE Key = ? AND IdLanguage = ?");
        q.bind(1, key);
        q.bind(2, language);
        return q.executeStep() ? q.getColumn(0).getString() : std::string();
    };
    auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (int language : { 1, 2 }) {
        std::set<std::string> named;
        for (int line = 3; line <= 8; ++line) {
            std::string const text = label("TutVHF07_0" + std::to_string(line), language);
            for (std::size_t at = text.find("<b>"); at != std::string::npos; at = text.find("<b>", at + 3)) {
                std::size_t const end = text.find("</b>", at);
                ASSERT_NE(end, std::string::npos) << text;
                named.insert(lower(text.substr(at + 3, end - at - 3)));
            }
        }
        for (char const* option : { "DSCMenuIndividuallbl", "DSCMenuGrouplbl", "DSCMenuAllShipslbl", "DSCMenuDistresslbl",
                 "DSCMenuTestlbl", "DSCMenuRxLoglbl", "DSCMenuTxLoglbl", "DSCMenuSetuplbl" }) {
            std::string const shown = lower(label(option, language));
            ASSERT_FALSE(shown.empty()) << option;
            EXPECT_TRUE(named.count(shown)) << "the help does not name the menu's \"" << shown << "\" (language " << language << ")";
        }
    }
}
