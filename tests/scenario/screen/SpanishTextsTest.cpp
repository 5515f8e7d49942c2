#include "ScreenTestSupport.h"

#include "learning/LearningScenes.h"
#include "radio/bench/RadioScenes.h"

#include "app/GameManager.h"
#include "app/db/GameDBM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Text.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using ScreenTest::SimulatorRun;

namespace {

// Whole texts that stay as they are: what is printed on the radio's face, and each language
// named in itself on the language panel.
std::set<std::string> const kAllowedTexts {
    "VHF MARINE TRANSCEIVER  ·  DSC CLASS D",
    "CH 70  DSC WATCH",
    "English",
};

// Words that stay as they are on a Spanish screen: what a real set prints in English (CH, DSC,
// MMSI, the keys of the radio and the plotter), units, compass points of a position, and proper
// names. Compared in lower case.
std::vector<std::string> const kAllowedWords {
    // The radio's own words and keys.
    "CH",
    "DSC",
    "MMSI",
    "VHF",
    "GPS",
    "HI",
    "LO",
    "ENT",
    "CLR",
    "PTT",
    "DW",
    "UIC",
    "INT",
    "USA",
    "CAN",
    "TAG",
    "SCAN",
    "MENU",
    "PWR",
    "DIM",
    "DIMM",
    "U",
    "I",
    "C",
    "ZOOM",
    "DATA",
    "FOLLOW",
    "ACK",
    "RX",
    "TX",
    "SQL",
    "VOL",
    "DISTRESS",
    "CH16",
    "MOB",
    // Units and the compass points of a position.
    "kn",
    "kt",
    "nm",
    "NM",
    "m",
    "s",
    "W",
    "E",
    "N",
    "S",
    "UTC",
    "km",
    // Proper names: the trainer, the stations and their places.
    "Trainer",
    "Vigo",
    "Radio",
    "Sirena",
    "Gaviota",
    "Flota",
};

std::vector<std::string> wordsOf(std::string const& text);

std::set<std::string> const& allowedWords()
{
    static std::set<std::string> const words = [] {
        std::set<std::string> lower;
        for (auto const& w : kAllowedWords)
            for (auto& l : wordsOf(w))
                lower.insert(std::move(l));
        return lower;
    }();
    return words;
}

// The words of a text, rich-text tags left out, ASCII letters in lower case.
std::vector<std::string> wordsOf(std::string const& text)
{
    std::vector<std::string> words;
    std::string word;
    bool inTag = false;
    for (unsigned char c : text) {
        if (c == '<')
            inTag = true;
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        // Letters and digits, with the bytes of other characters kept in the word.
        if (std::isalnum(c) || c >= 0x80) {
            word += static_cast<char>(std::tolower(c));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// ASCII letters and the accented letters of Spanish (two bytes led by 0xC3); signs such as arrows
// and the degree sign are not letters.
bool hasLetter(std::string const& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c == 0xC3; });
}

// Every word of the Spanish rows of the database (labels, situations, chapters, questions) and of
// the Spanish lesson pages: a shown text may put them together with numbers.
std::set<std::string> spanishWords(std::filesystem::path const& database, std::filesystem::path const& lessons)
{
    std::set<std::string> words;
    auto add = [&](std::string const& text) {
        for (auto& w : wordsOf(text))
            words.insert(std::move(w));
    };
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.executeStep()) {
        std::string table = tables.getColumn(0).getString();
        bool hasLanguage = false;
        std::vector<std::string> columns;
        SQLite::Statement info(db, "PRAGMA table_info(" + table + ")");
        while (info.executeStep()) {
            std::string column = info.getColumn(1).getString();
            if (column == "IdLanguage")
                hasLanguage = true;
            columns.push_back(column);
        }
        if (!hasLanguage)
            continue;
        SQLite::Statement rows(db, "SELECT * FROM " + table + " WHERE IdLanguage = 2");
        while (rows.executeStep())
            for (int i = 0; i < rows.getColumnCount(); ++i)
                if (rows.getColumn(i).isText())
                    add(rows.getColumn(i).getString());
    }
    for (auto const& entry : std::filesystem::recursive_directory_iterator(lessons))
        if (entry.is_regular_file() && entry.path().extension() == ".xml") {
            std::ifstream in(entry.path());
            add(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        }
    return words;
}

std::string pathOf(Engine::GameObject const& object)
{
    std::string path = object.name();
    for (Engine::GameObject const* p = object.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

// A shown text that a Spanish trainee would read in another language: not a label, and holding a
// word that is neither Spanish (a word of the Spanish texts) nor allowed; numbers and signs pass.
bool readsForeign(Engine::GameObject const& object, std::string const& text, std::set<std::string> const& spanish,
    Engine::LabelMap const& labels)
{
    if (labels.count(object.tag()) || !hasLetter(text) || kAllowedTexts.count(text))
        return false;
    auto words = wordsOf(text);
    return !std::all_of(words.begin(), words.end(), [&](std::string const& w) {
        return spanish.count(w) || allowedWords().count(w) || !hasLetter(w);
    });
}

class SpanishTexts : public SimulatorRun {
protected:
    void SetUp() override
    {
        SimulatorRun::SetUp();
        launch("UPDATE User SET Language = 2;");
        installQuiz();
        Simulation::VHF::registerRadioScenes(*runtime);
        spanish = spanishWords(GameDBM::Instance().dbPath(), Engine::Paths::resourceRoot() / "Lessons" / "ES");
        ASSERT_GT(spanish.size(), 1000u);
    }

    // Every shown text under `root` (the whole scene when null) that reads foreign, as "where: text".
    std::vector<std::string> foreignTexts(std::string const& where, Engine::GameObject* root = nullptr)
    {
        std::vector<std::string> found;
        auto const& labels = GameManager::instance()->labels;
        auto check = [&](Engine::GameObject& o) {
            if (!o.activeInHierarchy())
                return true;
            if (auto* text = o.getComponent<Engine::Text>(); text && readsForeign(o, text->text, spanish, labels))
                found.push_back(where + ": " + pathOf(o) + ": \"" + text->text + "\"");
            return true;
        };
        if (root)
            root->visit(check, false);
        else
            runtime->forEachObject(check, false);
        return found;
    }

    std::set<std::string> spanish;
};

}

// The check itself: the English captions this test was written to catch read foreign; Spanish
// texts put together with numbers, and what a real set prints, do not.
TEST_F(SpanishTexts, TheCheckTellsEnglishFromSpanish)
{
    Engine::GameObject& o = runtime->createObject("Probe");
    Engine::LabelMap const none;
    for (char const* english : { "RUDDER", "Start", "AHEAD", "ASTERN", "STOP", "TEST MESSAGE", "POSITION REQUEST", "3 messages" })
        EXPECT_TRUE(readsForeign(o, english, spanish, none)) << english;
    for (char const* fine : { "Comenzar", "TIMÓN", "Última lección vista: 3", "CH 16", "224000001 (Sirena)", "00 kt", "42°15.000'N", "▲", "<b>Recuerda:</b> canal 16", "LLAMADA DE PRUEBA" })
        EXPECT_FALSE(readsForeign(o, fine, spanish, none)) << fine;
    o.setTag("Rudderlbl");
    EXPECT_FALSE(readsForeign(o, "RUDDER", spanish, { { "Rudderlbl", "TIMÓN" } })) << "a label's placeholder is the scan's to fill";
}

// Each scene a trainee opens, in Spanish, shows no text in another language beyond what a real
// set prints as it is.
TEST_F(SpanishTexts, EveryScene)
{
    std::vector<std::string> found;
    auto collect = [&](std::string const& scene) {
        ASSERT_EQ(runtime->scenes().activeSceneName(), scene);
        auto more = foreignTexts(scene);
        found.insert(found.end(), more.begin(), more.end());
    };
    // The quiz screen opens with a quiz: a trivia quiz from the main menu.
    seconds(1);
    collect("MainMenu");
    click("TriviaButton");
    click("SkipperButton");
    seconds(1);
    collect("Evaluation");
    for (char const* scene : { "LearnHome", "Lesson", "SimulationHome", "Simulation", "RadioBench" }) {
        open(scene);
        seconds(1);
        collect(scene);
    }
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (auto const& f : found)
            all += f + "\n";
        return all;
    }();
}

// Each prefab made on its own in the Spanish trainer, filled by the label scan as its screen fills
// it, shows no text in another language either.
TEST_F(SpanishTexts, EveryPrefab)
{
    std::filesystem::path prefabs = Engine::Paths::resourceRoot() / "prefabs";
    std::vector<std::filesystem::path> files;
    for (auto const& entry : std::filesystem::recursive_directory_iterator(prefabs))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 50u);
    std::vector<std::string> found;
    for (auto const& file : files) {
        std::string path = std::filesystem::relative(file, Engine::Paths::resourceRoot()).generic_string();
        SCOPED_TRACE(path);
        Engine::GameObject& holder = runtime->createObject("PrefabHolder");
        Engine::GameObject* made = nullptr;
        try {
            made = &Engine::instantiatePrefab(*runtime, path, &holder);
        } catch (std::exception const& e) {
            ADD_FAILURE() << e.what();
        }
        frames(2);
        if (made) {
            Engine::applyLabelsByScan(*runtime, GameManager::instance()->labels);
            auto more = foreignTexts(path, made);
            found.insert(found.end(), more.begin(), more.end());
        }
        runtime->destroy(holder);
        frames(1);
    }
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (auto const& f : found)
            all += f + "\n";
        return all;
    }();
}
