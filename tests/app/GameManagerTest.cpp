// Start-up of the application state: language, settings, quality, labels, launches, the
// advertisement counter and the single instance across main-menu reloads.

#include "tests/support/AppTestSupport.h"
#include "tests/support/LoggedErrors.h"

#include "app/Configuration.h"
#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/MainMenuScene.h"
#include "app/db/GameDBM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/services/Advertising.h"
#include "engine/services/Application.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace AppTest;

namespace {

// One query reported by the database while the trainer runs: its id and its parameters by name,
// copied out of the command so that a test can read them after the callback has returned.
struct Ran {
    std::string id;
    std::map<std::string, std::string> parameters;
};

// Each test works on a temporary data folder and starts the trainer through launch(), or through
// openMainMenu() when the manager itself has to open the folder. The paths, the database instance,
// the advertising, the quality settings and the screen are reached through static functions and
// outlive a runtime, so SetUp puts them into a known state. Results are checked from three sides:
// the manager's fields, the queries recorded in `ran`, and the values that stored() reads from the
// database file.
class GameManagerStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Paths::setDataFolder(data.path());
        GameDBM::resetInstance();
        Engine::Advertising::reset();
        Engine::QualitySettings::reset();
        Engine::Screen::reset();
        ::setenv("LC_ALL", "en_GB.UTF-8", 1);
    }

    void TearDown() override
    {
        // The runner was built on *runtime, so it goes first. The database instance is reset only
        // after the scene objects that work with it are gone.
        runner.reset();
        runtime.reset();
        GameDBM::resetInstance();
        Engine::Paths::setDataFolder({});
        Engine::Screen::reset();
        ::unsetenv("LC_ALL");
    }

    // Starts the trainer as a new process would: a fresh manager on the data folder (after
    // `before` has run on the live file) and the main menu.
    void launch(std::string const& before = {})
    {
        // Same order as in TearDown: runner, then runtime, and only then the database, so that no
        // manager of the previous launch is alive when the new one starts.
        runner.reset();
        runtime.reset();
        GameDBM& db = GameDBM::createInstance(setupFor(data.path()));
        // The SQL runs before the menu is loaded, so the new manager already reads the changed row
        // at start-up. With no SQL the file stays as the last launch left it; FlagUpdatesAreStored
        // uses that for its second launch.
        if (!before.empty())
            exec(db.dbPath(), before);
        // Emptied, and the callback set, before the menu opens: `ran` then begins with the first
        // query of start-up, and tests may go by position. The statement in `before` goes to the
        // file by its path and is not meant to be part of the record.
        ran.clear();
        // The callback captures the fixture, so it must not be called after the fixture is gone;
        // TearDown resets the database instance while the fixture still exists.
        db.executed = [this](DBCommand const& cmd) {
            Ran r { cmd.queryId(), {} };
            for (auto const& [name, value] : cmd.parameters())
                r.parameters[name] = value;
            ran.push_back(std::move(r));
        };
        openMainMenu();
    }

    // A fresh runtime showing the main menu, one frame run; gm is its manager.
    void openMainMenu()
    {
        runtime = std::make_unique<Engine::Runtime>();
        runner = std::make_unique<Engine::HeadlessRunner>(*runtime);
        registerMainMenuScene(*runtime);
        // Loads the scene at once, whereas loadScene() leaves a request that a later frame carries
        // out.
        runtime->scenes().loadSceneNow(Constants::MAIN_MENU_SCENE);
        runner->step();
        gm = GameManager::instance();
        // A fatal assertion leaves only this helper, not the test that called it. Tests that use
        // gm straight after calling it themselves wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(gm, nullptr);
    }

    // The ids in the order in which the queries ran, repeats included, so that a whole sequence
    // can be compared at once.
    std::vector<std::string> idsRan() const
    {
        std::vector<std::string> ids;
        for (auto const& r : ran)
            ids.push_back(r.id);
        return ids;
    }
    // How often a query ran since `ran` was last emptied; each comparison adds 0 or 1.
    int count(std::string const& id) const
    {
        int n = 0;
        for (auto const& r : ran)
            n += r.id == id;
        return n;
    }
    // Reads the file by its path instead of asking gm, so a value that was changed only in memory
    // does not pass. stored("RunQty") runs "SELECT RunQty FROM User".
    int stored(std::string const& column) const { return queryInt(data.path() / GameDBM::dbName, "SELECT " + column + " FROM User"); }

    // Declared first and so destroyed last: the folder outlasts the runtime and the runner that
    // work in it.
    TempFolder data;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::vector<Ran> ran;
    // Not owned: the manager belongs to the runtime. The pointer is stale from the moment the
    // runtime is reset until openMainMenu() looks the manager up again.
    GameManager* gm { nullptr };
};

}

// With no language stored, the one of LC_ALL is taken and written to the database. "es_ES.UTF-8"
// and a bare "es" both give 2; French, which the trainer does not have, gives 1, English.
TEST_F(GameManagerStartup, FirstLaunchTakesTheSystemLanguageAndCountsTheRun)
{
    struct Case {
        char const* locale;
        int language;
        char const* code;
        char const* backLabel;
    } const cases[] = {
        { "es_ES.UTF-8", 2, "ES", "Volver" },
        { "es", 2, "ES", "Volver" },
        { "en_GB.UTF-8", 1, "EN", "Back" },
        { "fr_FR.UTF-8", 1, "EN", "Back" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.locale);
        // Without the file of the previous case, each locale meets a first launch; otherwise the
        // language stored by the case before would be read instead of the system's.
        std::filesystem::remove(data.path() / GameDBM::dbName);
        ::setenv("LC_ALL", c.locale, 1);
        launch();
        // The order matters as well as the set: the checks below take the parameters by position,
        // 1 for QGetLanguage, 2 for QueryUpdateLanguage and 6 for QueryUpdateRunQty.
        std::vector<std::string> const expected = { "QueryLanguage", "QGetLanguage", "QueryUpdateLanguage", "QLoadSettings",
            "QueryUpdateQuality", "QueryLabels", "QueryUpdateRunQty" };
        EXPECT_EQ(idsRan(), expected);
        // Fatal, because indexing `ran` with fewer entries than expected would read past its end.
        ASSERT_EQ(ran.size(), expected.size());
        EXPECT_EQ(ran[1].parameters.at("IDLANGUAGE"), std::to_string(c.language));
        EXPECT_EQ(ran[2].parameters.at("IDLANGUAGE"), std::to_string(c.language));
        EXPECT_EQ(ran[6].parameters.at("RUNQTY"), "1");
        EXPECT_EQ(gm->language.language, c.language);
        EXPECT_EQ(gm->language.code, c.code);
        EXPECT_EQ(gm->label(Constants::BACK_LBL), c.backLabel);
        // Every key the application names is loaded (the radio's screens add keys of their own).
        std::size_t found = 0;
        // count() gives 0 or 1 for a key, so the sum reaches the size of the list only when no key
        // is missing.
        for (auto key : Constants::LABEL_KEYS)
            found += gm->labels.count(std::string(key));
        EXPECT_EQ(found, Constants::LABEL_KEYS.size());
        EXPECT_EQ(gm->runQty, 1);
        EXPECT_EQ(stored("Language"), c.language);
        EXPECT_EQ(stored("RunQty"), 1);
        EXPECT_TRUE(gm->ftvSimul);
        EXPECT_FALSE(gm->hasRatedApp);
        EXPECT_FALSE(gm->RecommendedByCentre);
        EXPECT_FALSE(gm->showSplash) << "the main menu showed the splash of this launch";
        EXPECT_EQ(gm->scenarioid, -1);
        EXPECT_EQ(gm->currentScenario, -1);
    }
}

// The system is Spanish and the stored language English, so English labels show that the stored
// value wins. The 3 stored runs become 4, and FirstTimeView 0 is read as ftvSimul false.
TEST_F(GameManagerStartup, AStoredLanguageIsReadAndNotStoredAgain)
{
    ::setenv("LC_ALL", "es_ES.UTF-8", 1);
    launch("UPDATE User SET Language = 1, RunQty = 3, FirstTimeView = 0, AppRate = 1, RecommendedByCentre = 1, QualitySettings = 1");
    EXPECT_EQ(count("QueryUpdateLanguage"), 0);
    ASSERT_EQ(count("QGetLanguage"), 1);
    EXPECT_EQ(gm->language.language, 1);
    EXPECT_EQ(gm->language.name, "English");
    EXPECT_EQ(gm->label(Constants::BACK_LBL), "Back");
    EXPECT_EQ(gm->runQty, 4);
    EXPECT_EQ(stored("RunQty"), 4);
    EXPECT_FALSE(gm->ftvSimul);
    EXPECT_TRUE(gm->hasRatedApp);
    EXPECT_TRUE(gm->RecommendedByCentre);
}

// A stored level of -1 means that no choice has been made: start-up picks High, or Low when
// drawing in software, and stores it with one update. Levels 0, 1 and 2 are applied as Low, Medium
// and High without a write.
TEST_F(GameManagerStartup, TheStoredQualityDecidesWhatIsAppliedAndStored)
{
    struct Case {
        int storedLevel;
        bool software; // the window drawn in software
        QualitySetting applied;
        int textureLimit;
        int antiAliasing;
        Engine::AnisotropicFiltering anisotropic;
        TrailsQuality trails;
        WaterQuality water;
        int updates; // "QueryUpdateQuality" runs
    } const cases[] = {
        { -1, false, QualitySetting::High, 0, 1, Engine::AnisotropicFiltering::Enable, TrailsQuality::High, WaterQuality::High, 1 },
        { 0, false, QualitySetting::Low, 1, 0, Engine::AnisotropicFiltering::Disable, TrailsQuality::Low, WaterQuality::Low, 0 },
        { 1, false, QualitySetting::Medium, 0, 0, Engine::AnisotropicFiltering::Disable, TrailsQuality::Medium, WaterQuality::Medium, 0 },
        { 2, false, QualitySetting::High, 0, 1, Engine::AnisotropicFiltering::Enable, TrailsQuality::High, WaterQuality::High, 0 },
        // Drawn in software, a first run starts at Low and stores it; a stored choice is kept.
        { -1, true, QualitySetting::Low, 1, 0, Engine::AnisotropicFiltering::Disable, TrailsQuality::Low, WaterQuality::Low, 1 },
        { 2, true, QualitySetting::High, 0, 1, Engine::AnisotropicFiltering::Enable, TrailsQuality::High, WaterQuality::High, 0 },
        { 1, true, QualitySetting::Medium, 0, 0, Engine::AnisotropicFiltering::Disable, TrailsQuality::Medium, WaterQuality::Medium, 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedLevel) + (c.software ? " in software" : ""));
        // Set before the launch, since the manager chooses the first quality while it starts.
        Engine::Application::setDrawnInSoftware(c.software);
        std::filesystem::remove(data.path() / GameDBM::dbName);
        Engine::QualitySettings::reset();
        // Start from settings that no level sets, so that each one is seen to be applied.
        Engine::QualitySettings::setMasterTextureLimit(3);
        Engine::QualitySettings::setAntiAliasing(8);
        Engine::QualitySettings::setAnisotropicFiltering(Engine::AnisotropicFiltering::ForceEnable);
        launch("UPDATE User SET Language = 1, QualitySettings = " + std::to_string(c.storedLevel));
        ASSERT_NE(gm->quality, nullptr);
        EXPECT_EQ(gm->quality->Setting(), c.applied);
        EXPECT_EQ(Engine::QualitySettings::masterTextureLimit(), c.textureLimit);
        EXPECT_EQ(Engine::QualitySettings::antiAliasing(), c.antiAliasing);
        EXPECT_EQ(Engine::QualitySettings::anisotropicFiltering(), c.anisotropic);
        EXPECT_EQ(gm->quality->TrailsQuality, c.trails);
        EXPECT_EQ(gm->quality->WaterQuality, c.water);
        EXPECT_EQ(count("QueryUpdateQuality"), c.updates);
        // The setting is stored as its enumerator's number. In the first case the -1 in the row
        // has become the number of High; in the cases with a stored level the row is as it was.
        EXPECT_EQ(stored("QualitySettings"), static_cast<int>(c.applied));
        // True only when the software drawing made the choice: a stored Low or High on the same
        // window does not count as chosen for it.
        EXPECT_EQ(gm->quality->chosenForSoftwareDrawing(), c.software && c.storedLevel == -1);
    }
    // Neither SetUp nor TearDown touches this flag, so it is put back here for the tests that
    // follow.
    Engine::Application::setDrawnInSoftware(false);
}

// setQuality() returns whether the level changed. Going from 0 to 1 gives true and one update;
// asking for 1 again gives false, and the count stays at one.
TEST_F(GameManagerStartup, SetQualityStoresOnlyAChange)
{
    launch("UPDATE User SET Language = 1, QualitySettings = 0");
    // Start-up queries are dropped, so that the counts below are those of setQuality() alone.
    ran.clear();
    EXPECT_TRUE(gm->setQuality(1));
    EXPECT_EQ(count("QueryUpdateQuality"), 1);
    EXPECT_EQ(stored("QualitySettings"), 1);
    EXPECT_EQ(gm->quality->TrailsQuality, TrailsQuality::Medium);
    EXPECT_FALSE(gm->setQuality(1));
    EXPECT_EQ(count("QueryUpdateQuality"), 1);
}

// Every third occasion is due a rewarded advertisement: 1 and 2 show an interstitial, 3 the
// rewarded one.
TEST_F(GameManagerStartup, TheAdvertisementCounterShowsTwoInterstitialsThenARewarded)
{
    // The counter starts at 0 in each launch and is counted before it is read.
    launch("UPDATE User SET Language = 1");
    // Drops the calls recorded during start-up. The rewarded advertisement is then fetched,
    // because the third occasion can show it only when it is ready.
    Engine::Advertising::reset();
    Engine::Advertising::fetchRewarded();
    std::vector<std::string> shown;
    for (int occasion = 1; occasion <= 3; ++occasion)
        gm->showAdvertisement();
    for (auto const& call : Engine::Advertising::calls())
        if (call.call.rfind("show", 0) == 0)
            shown.push_back(call.call);
    EXPECT_EQ(shown, (std::vector<std::string> { "showInterstitial", "showInterstitial", "showRewarded" }));
    // Reading the counter also counts: after three occasions this call makes it 4, so the next
    // advertisement below is the fifth.
    EXPECT_EQ(gm->adsShowed(), 4);

    // The record starts afresh and the fill is refused before the fetch, so no rewarded
    // advertisement is ready when the sixth occasion asks for one. It must then show nothing, not
    // fall back to an interstitial.
    Engine::Advertising::reset();
    Engine::Advertising::setRewardedFill(false);
    Engine::Advertising::fetchRewarded();
    gm->showAdvertisement(); // 5: interstitial
    gm->showAdvertisement(); // 6: nothing, no rewarded advertisement is ready
    shown.clear();
    for (auto const& call : Engine::Advertising::calls())
        if (call.call.rfind("show", 0) == 0)
            shown.push_back(call.call);
    EXPECT_EQ(shown, (std::vector<std::string> { "showInterstitial" }));
}

// The scene brings a manager of its own with each load, and only the first may stay. The values
// set here differ from those of a new manager, so a replacement would be noticed even if the
// number of instances were right.
TEST_F(GameManagerStartup, ReloadingTheMainMenuKeepsOneInstanceAndItsState)
{
    launch("UPDATE User SET Language = 2");
    // Moves the counter to 1. The same call after the reloads gives 2, where a new manager would
    // give 1.
    gm->adsShowed();
    gm->scenarioid = 4;
    gm->showSplash = false;
    for (int reload = 0; reload < 2; ++reload) {
        // Only asks for the load; the frames below carry it out.
        runtime->scenes().loadScene(Constants::MAIN_MENU_SCENE);
        runner->step();
        runner->step();
        EXPECT_EQ(runtime->findObjectsOfType<GameManager>(true).size(), 1u);
        EXPECT_EQ(GameManager::instance(), gm);
    }
    EXPECT_EQ(gm->adsShowed(), 2);
    EXPECT_EQ(gm->scenarioid, 4);
    EXPECT_FALSE(gm->showSplash);
    EXPECT_EQ(gm->runQty, 1);
    EXPECT_EQ(stored("RunQty"), 1);
    // Advertising is started by the first manager only: one "start" for the launch and none for
    // the two reloads.
    int starts = 0;
    for (auto const& call : Engine::Advertising::calls())
        starts += call.call == "start";
    EXPECT_EQ(starts, 1);
}

// The language is stored and the labels reloaded within the call, before any frame runs; only the
// reload of the main menu waits for the next frames. That reload is not a launch, so the run count
// is not written again.
TEST_F(GameManagerStartup, ChangeLanguageStoresReloadsLabelsAndTheMainMenu)
{
    launch("UPDATE User SET Language = 2");
    EXPECT_EQ(gm->label(Constants::TRUE_LBL), "Verdadero");
    ran.clear();
    gm->changeLanguage(1);
    EXPECT_EQ(stored("Language"), 1);
    EXPECT_EQ(gm->language.code, "EN");
    EXPECT_EQ(gm->label(Constants::TRUE_LBL), "True");
    EXPECT_TRUE(gm->changedLang);
    EXPECT_TRUE(runtime->scenes().loadPending());
    runner->step();
    runner->step();
    EXPECT_EQ(runtime->findObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(GameManager::instance(), gm);
    EXPECT_EQ(count("QueryUpdateRunQty"), 0);
}

// The refusal must come before anything is changed: both the row and the manager's language still
// hold 1 after the exception.
TEST_F(GameManagerStartup, AnUnknownLanguageIsRefusedAndTheCurrentOneKept)
{
    launch("UPDATE User SET Language = 1");
    EXPECT_THROW(gm->setLanguage(7), std::runtime_error);
    EXPECT_EQ(stored("Language"), 1);
    EXPECT_EQ(gm->language.language, 1);
}

// The connection has to be closed on every way out of a step, whether it ends normally or with an
// exception.
TEST_F(GameManagerStartup, AStepThatFailsOnTheDatabaseLeavesItClosed)
{
    launch("UPDATE User SET Language = 1");
    // Stays valid for all cases, as nothing below launches the trainer again or resets the
    // instance.
    GameDBM& db = GameDBM::Instance();
    struct Case {
        char const* name;
        char const* before;
        std::function<void()> step;
        bool fails; // an unknown stored language is not a failure: the system's is taken instead
    } const cases[] = {
        { "an unknown language chosen", "", [this] { gm->setLanguage(7); }, true },
        { "an unknown language stored", "UPDATE User SET Language = 9", [this] { gm->loadSettings(); }, false },
        { "no trainee row", "DELETE FROM User", [this] { gm->loadSettings(); }, true },
    };
    // The order of the cases matters: they share one database, and the last one deletes the only
    // trainee row, which the others need.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty statement means that the case needs no change to the file.
        if (*c.before)
            exec(db.dbPath(), c.before);
        if (c.fails)
            EXPECT_THROW(c.step(), std::runtime_error);
        else
            EXPECT_NO_THROW(c.step());
        EXPECT_FALSE(db.connection().isOpen());
    }
}

// Both flags change in memory and in the row at once. The database holds the opposite sense of
// "seen" for the simulator: FirstTimeView 0 means that the first view is over.
TEST_F(GameManagerStartup, FlagUpdatesAreStored)
{
    launch("UPDATE User SET Language = 1");
    gm->updateHasRatedApp();
    gm->updateFirstTimeViewSimul();
    EXPECT_TRUE(gm->hasRatedApp);
    EXPECT_FALSE(gm->ftvSimul);
    EXPECT_EQ(stored("AppRate"), 1);
    EXPECT_EQ(stored("FirstTimeView"), 0);

    // A second launch reads them back and counts on from the stored runs.
    launch();
    EXPECT_TRUE(gm->hasRatedApp);
    EXPECT_FALSE(gm->ftvSimul);
    EXPECT_EQ(gm->runQty, 2);
}

// The resolutions are listed out of order, with the largest not in first place, so taking the
// first entry would fail. They are set before the launch because start-up reads them.
TEST_F(GameManagerStartup, ADesktopStartsFullScreenAtItsLargestResolution)
{
    Engine::Screen::setSupportedResolutions({ { 1920, 1080, 60 }, { 1280, 720, 60 }, { 2560, 1440, 60 } });
    launch("UPDATE User SET Language = 1, QualitySettings = 1");
    EXPECT_EQ(Engine::Screen::width(), 2560);
    EXPECT_EQ(Engine::Screen::height(), 1440);
    EXPECT_TRUE(Engine::Screen::fullScreen());
}

// The manager's `audio` has to be the source on its own object, and its clip must be there before
// playTap(), or nothing could sound. No frame is run between the tap and the check.
TEST_F(GameManagerStartup, TheTapSoundPlaysFromTheObjectsOwnSource)
{
    launch("UPDATE User SET Language = 1");
    ASSERT_NE(gm->audio, nullptr);
    EXPECT_EQ(gm->audio, gm->getComponent<Engine::AudioSource>());
    ASSERT_NE(gm->audio->clip, nullptr) << "the tap sound is built with the resources";
    gm->playTap();
    EXPECT_TRUE(gm->audio->isPlaying());
}

// Unlike changeLanguage(), the panel's buttons write the row and nothing else: the labels stay
// English after Spanish was chosen, no scene load is pending, and each press runs a single query.
TEST_F(GameManagerStartup, TheLanguageButtonsOnlyStoreTheChoice)
{
    launch("UPDATE User SET Language = 1");
    auto& panel = runtime->createObject("Configuration").addComponent<Configuration>();
    ran.clear();
    panel.changeToSpanish();
    EXPECT_EQ(stored("Language"), 2);
    EXPECT_EQ(gm->label(Constants::TRUE_LBL), "True");
    EXPECT_FALSE(runtime->scenes().loadPending());
    panel.changeToEnglish();
    EXPECT_EQ(stored("Language"), 1);
    EXPECT_EQ(idsRan(), (std::vector<std::string> { "QueryUpdateLanguage", "QueryUpdateLanguage" }));
}

// Labels reach the screen in two ways: a scan turns the stored backslash-n into a real line break,
// while a list of keys writes the text exactly as stored.
TEST_F(GameManagerStartup, LabelsBreakLinesOnScannedScreensOnly)
{
    launch("UPDATE User SET Language = 1");
    // This local hides the fixture's stored() for the rest of the test.
    std::string const stored = gm->label(Constants::BEGIN_EVALTEXT_LBL);
    ASSERT_NE(stored.find("\\n"), std::string::npos) << "the stored text marks its line break as backslash-n";

    auto& object = runtime->createObject("BeginEvalText");
    object.setTag(std::string(Constants::BEGIN_EVALTEXT_LBL));
    auto& text = object.addComponent<Engine::Text>();
    auto& panel = runtime->createObject("HiddenPanel");
    auto& hiddenObject = panel.createChild("True");
    hiddenObject.setTag(std::string(Constants::TRUE_LBL));
    auto& hidden = hiddenObject.addComponent<Engine::Text>();
    hidden.text = "unchanged";
    // The child keeps its own active state and a tag that has a label, so only the inactive parent
    // can keep the scan away from it.
    panel.setActive(false);

    Engine::applyLabelsByScan(*runtime, gm->labels);
    EXPECT_EQ(text.text.find("\\n"), std::string::npos);
    EXPECT_NE(text.text.find('\n'), std::string::npos);
    EXPECT_EQ(text.text, Engine::expandLineBreaks(stored));
    EXPECT_EQ(hidden.text, "unchanged") << "a scan fills active texts only";

    // Applied to the same object after the scan, so the two characters must come back in place of
    // the line break.
    Engine::applyLabelsByKeys(*runtime, gm->labels, { std::string(Constants::BEGIN_EVALTEXT_LBL) });
    EXPECT_EQ(text.text, stored);
}

// A run count out of range is taken as 0 and counted to 1; the largest int stays where it is,
// since one more would overflow. An unknown quality gives High, and an unknown language the
// system's, English here through the LC_ALL of SetUp.
TEST_F(GameManagerStartup, StoredValuesOutOfRangeFallBackToTheirDefaults)
{
    struct Case {
        char const* stored;
        int runQty;
        QualitySetting quality;
        int language;
    } const cases[] = {
        { "RunQty = 2147483647", 2147483647, QualitySetting::Low, 1 }, // saturates, never wraps
        { "RunQty = 4294967296", 1, QualitySetting::Low, 1 },
        { "RunQty = -5", 1, QualitySetting::Low, 1 },
        { "QualitySettings = 42", 1, QualitySetting::High, 1 },
        { "QualitySettings = -5", 1, QualitySetting::High, 1 },
        { "Language = 99", 1, QualitySetting::Low, static_cast<int>(Language::LanguageSettings::English) },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.stored);
        std::filesystem::remove(data.path() / GameDBM::dbName);
        // The first UPDATE gives every case the same valid row, and the second spoils one column.
        // The base quality is 0, Low, so a High in the table can only come from the fallback.
        launch(std::string("UPDATE User SET Language = 1, QualitySettings = 0, RunQty = 0; UPDATE User SET ") + c.stored);
        EXPECT_TRUE(gm->startupProblem.empty()) << gm->startupProblem;
        EXPECT_EQ(gm->runQty, c.runQty);
        EXPECT_EQ(stored("RunQty"), c.runQty);
        ASSERT_NE(gm->quality, nullptr);
        EXPECT_EQ(gm->quality->Setting(), c.quality);
        EXPECT_EQ(gm->language.language, c.language);
        // The language taken instead is also written back, so 99 is no longer in the row at the
        // next launch.
        EXPECT_EQ(stored("Language"), c.language);
        EXPECT_FALSE(gm->labels.empty());
    }
}

TEST_F(GameManagerStartup, ADataFolderThatCannotBeUsedIsShownOverTheMenuAndLogged)
{
    // Never an empty menu that says nothing: the trainee reads what is wrong and what to do.
    std::ofstream(data.path() / "notAFolder") << "x";
    // Set after SetUp has reset the database instance, and followed by openMainMenu() rather than
    // launch(), which would create the database in the usable folder first.
    Engine::Paths::setDataFolder(data.path() / "notAFolder");
    ASSERT_NO_FATAL_FAILURE(openMainMenu());
    EXPECT_NE(gm->startupProblem.find("is a file, not a folder"), std::string::npos) << gm->startupProblem;
    Engine::GameObject* shown = runtime->find("StartupProblem");
    ASSERT_NE(shown, nullptr);
    auto* message = shown->directChild("Message")->getComponent<Engine::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->text.find("VHF_TRAINER_DATA"), std::string::npos) << message->text;
}

TEST_F(GameManagerStartup, OnASpanishDesktopTheDataFolderScreenIsSpanishButForTheSystemsOwnWords)
{
    // A path that goes on below a regular file makes the system answer "Not a directory", the
    // reason expected below.
    std::ofstream(data.path() / "aFile") << "x";
    Engine::Paths::setDataFolder(data.path() / "aFile" / "data");
    ::setenv("LC_ALL", "es_ES.UTF-8", 1);
    ASSERT_NO_FATAL_FAILURE(openMainMenu());
    ::unsetenv("LC_ALL");
    Engine::GameObject* shown = runtime->find("StartupProblem");
    ASSERT_NE(shown, nullptr);
    std::string const text = shown->directChild("Message")->getComponent<Engine::Text>()->text;
    // The trainer's own sentences in Spanish, the system's reason in English and said to be so.
    EXPECT_EQ(text.rfind("No se puede usar la carpeta de datos ", 0), 0u) << text;
    EXPECT_NE(text.find("Motivo del sistema (en inglés): Not a directory."), std::string::npos) << text;
    EXPECT_NE(text.find("VHF_TRAINER_DATA=/ruta/a/la/carpeta"), std::string::npos) << text;
    // No English advice may be left among the Spanish sentences; only the system's reason is
    // allowed in English.
    EXPECT_EQ(text.find("Make it a folder"), std::string::npos) << text;
    EXPECT_EQ(shown->directChild("StartupExitButton")->directChild("Label")->getComponent<Engine::Text>()->text, "Salir");
    // The log keeps the English line.
    EXPECT_NE(gm->startupProblem.find("cannot be used: Not a directory"), std::string::npos) << gm->startupProblem;
}

// A data folder that cannot be made says why (the system's own reason, not a later one), where to
// name another (VHF_TRAINER_DATA), logs that one error and nothing after it, and closes the trainer
// from its Exit button.
TEST_F(GameManagerStartup, AFolderThatCannotBeMadeSaysWhyAndOffersExit)
{
    struct Case {
        char const* what;
        std::function<std::filesystem::path()> folder;
        // Part of the message expected in both the manager's problem and the log; empty when the
        // folder can be made and the start must succeed.
        std::string reason;
        bool needsNonRoot;
    };
    std::ofstream(data.path() / "aFile") << "x";
    std::filesystem::create_directory(data.path() / "readOnly");
    // Read and execute let the owner list and enter the folder, but without write permission
    // nothing can be created in it.
    std::filesystem::permissions(data.path() / "readOnly", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::vector<Case> const cases {
        { "below a file", [&] { return data.path() / "aFile" / "data"; }, "cannot be used: Not a directory", false },
        { "in a folder without write permission", [&] { return data.path() / "readOnly" / "data"; }, "cannot be made: Permission denied", true },
        { "missing with its parents", [&] { return data.path() / "new" / "data"; }, "", false },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0)
            continue; // permissions do not bind the super-user
        // Without an instance from the case before, the next manager has to open the folder named
        // here.
        GameDBM::resetInstance();
        Engine::Paths::setDataFolder(c.folder());
        std::vector<std::string> errors;
        {
            // Collects errors only within this block, which covers the whole start; the lines are
            // copied out before the collector goes.
            TestSupport::LoggedErrors logged;
            runner.reset();
            runtime = std::make_unique<Engine::Runtime>();
            runner = std::make_unique<Engine::HeadlessRunner>(*runtime);
            registerMainMenuScene(*runtime);
            runtime->scenes().loadSceneNow(Constants::MAIN_MENU_SCENE);
            // Past the splash, when the menu would ask for the recommending school.
            runner->runFrames(60 * 6);
            errors = logged.lines;
        }
        gm = GameManager::instance();
        ASSERT_NE(gm, nullptr);
        if (c.reason.empty()) {
            // A folder that is only missing is made, parents and all.
            EXPECT_TRUE(gm->startupProblem.empty()) << gm->startupProblem;
            EXPECT_TRUE(std::filesystem::is_directory(c.folder()));
            // The text after << is built only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
            continue;
        }
        EXPECT_NE(gm->startupProblem.find(c.reason), std::string::npos) << gm->startupProblem;
        EXPECT_NE(gm->startupProblem.find("VHF_TRAINER_DATA"), std::string::npos) << gm->startupProblem;
        ASSERT_EQ(errors.size(), 1u) << "one error, the reason, and nothing after it: " << errors.back();
        EXPECT_NE(errors.front().find(c.reason), std::string::npos);
        Engine::GameObject* exit = runtime->find("StartupExitButton");
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->directChild("Label")->getComponent<Engine::Text>()->text, "Exit");
        // Checked before the click, so that the request seen afterwards can only come from the
        // button.
        EXPECT_FALSE(runtime->quitRequested());
        exit->getComponent<Engine::Button>()->click();
        EXPECT_TRUE(runtime->quitRequested());
    }
    std::filesystem::permissions(data.path() / "readOnly", std::filesystem::perms::owner_all);
}

// A lookup that finds no manager must not be remembered as final, and a manager that was found
// must be forgotten when its runtime goes; otherwise instance() would stay null or point to a
// destroyed object.
TEST_F(GameManagerStartup, ASceneWithoutTheManagerFindsOneOnceItIsMadeAndNoneOnceItIsGone)
{
    runtime = std::make_unique<Engine::Runtime>();
    runner = std::make_unique<Engine::HeadlessRunner>(*runtime);
    runtime->createObject("Chart");
    runner->step();
    EXPECT_EQ(GameManager::instance(), nullptr);

    launch();
    EXPECT_EQ(GameManager::instance(), gm);

    // The manager goes with its runtime: a later scene opened on its own has none.
    runner.reset();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    runner = std::make_unique<Engine::HeadlessRunner>(*runtime);
    auto& holder = runtime->createObject("Holder");
    runner->step();
    EXPECT_EQ(GameManager::instance(), nullptr);

    // One put on an object after that miss is found and kept.
    auto& made = holder.addComponent<GameManager>();
    runner->step();
    EXPECT_EQ(GameManager::instance(), &made);
    // Asked twice on purpose: the first call has to find the new manager after a miss, the second
    // must give the same one.
    EXPECT_EQ(GameManager::instance(), &made);
}

TEST_F(GameManagerStartup, ASecondTrainerOnTheFolderSaysTheTrainerIsAlreadyRunningAndOffersExit)
{
    // The other trainer is another process holding the folder; this one touches nothing there.
    int other = ::open(data.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // flock() locks belong to the open descriptor, not to the process, so this one also conflicts
    // with a lock that the trainer tries to take through its own descriptor in this test. LOCK_NB
    // makes the call return at once instead of waiting.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    for (char const* locale : { "en_GB.UTF-8", "es_ES.UTF-8" }) {
        SCOPED_TRACE(locale);
        ::setenv("LC_ALL", locale, 1);
        // Each language starts with no instance, so the folder is tried, and found to be held,
        // once more.
        GameDBM::resetInstance();
        ASSERT_NO_FATAL_FAILURE(openMainMenu());
        EXPECT_TRUE(gm->alreadyRunning);
        EXPECT_FALSE(gm->hasDatabase());
        Engine::GameObject* shown = runtime->find("StartupProblem");
        ASSERT_NE(shown, nullptr);
        bool const spanish = std::string(locale).starts_with("es");
        EXPECT_EQ(shown->directChild("Title")->getComponent<Engine::Text>()->text,
            spanish ? "El entrenador ya está abierto" : "The trainer is already running");
        std::string const message = shown->directChild("Message")->getComponent<Engine::Text>()->text;
        EXPECT_NE(message.find(data.path().string()), std::string::npos) << message;
        EXPECT_EQ(message.find("BRIMDATA"), std::string::npos) << "no advice to move the file: " << message;
        Engine::GameObject* exit = shown->directChild("StartupExitButton");
        ASSERT_NE(exit, nullptr);
        exit->getComponent<Engine::Button>()->click();
        EXPECT_TRUE(runtime->quitRequested());
        // The folder was empty at the start, so any entry, even a database or a log file, is a
        // failure.
        for (auto const& made : std::filesystem::directory_iterator(data.path()))
            ADD_FAILURE() << "made in the other trainer's folder: " << made.path();
    }
    ::close(other);
    // Neither SetUp nor TearDown touches this switch, so writing the log file is turned on again
    // for the tests that follow.
    Engine::Log::setFileEnabled(true);
}
