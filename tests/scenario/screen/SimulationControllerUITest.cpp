/*
 * Checks the overlay of the sea scene: its list of situations, sliding top bar, tutorials, exit
 * question and rating prompt. A test launches the trainer on a database altered by fixture, enters
 * the scene through the simulator's home, then presses buttons and compares the state that the
 * overlay describes as text. The top bar starts away, so tests that need its buttons press Expand
 * and wait for the slide first. Tests that loop over cases rebuild the whole trainer where a case
 * needs a fresh start.
 */
#include "ScreenTestSupport.h"

#include "scenario/SimulationControllerUI.h"

#include "app/GameManager.h"
#include "app/db/GameDBM.h"
#include "world/Navigation.h"

#include "engine/core/GameObject.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

using ScreenTest::SimulatorRun;

namespace {

// Two situations with titles (0, and 3 already resolved); the others have none in this build.
// The trainee has visited the simulator before, unless a test says otherwise.
std::string fixture(int language, bool firstVisit = false)
{
    // The old texts are deleted first, so the two titled scenarios are the whole list and the
    // tests can expect a count of 2. The string ends with a semicolon, so a test can append
    // statements that run after these.
    return "DELETE FROM ScenarioObjectives; DELETE FROM ScenarioTexts;"
           "INSERT INTO ScenarioTexts (IdScenario, IdLanguage, Title, Summary) VALUES"
           " (0, 1, 'Radio check', 'A test call'), (0, 2, 'Prueba de radio', 'Una llamada de prueba'),"
           " (3, 1, 'Mayday', 'A distress alert'), (3, 2, 'Socorro', 'Una alerta de socorro');"
           "UPDATE Scenarios SET Resolved = 1 WHERE IdScenario = 3;"
           "UPDATE User SET Language = "
        + std::to_string(language) + ", FirstTimeView = " + (firstVisit ? "1" : "0") + ";";
}

class SimulationScreen : public SimulatorRun {
protected:
    // The simulator's home, then the sea scene as its button opens it.
    void enterSimulation()
    {
        open("SimulationHome");
        click("ToSimButton");
        // The home screen opens the sea scene after a delay of about half a second; 1.2 seconds is
        // 72 frames, enough to pass it.
        seconds(1.2);
        ASSERT_EQ(runtime->scenes().activeSceneName(), "Simulation");
    }
    SimulationControllerUI& overlay()
    {
        // Dereferences without a check, so the sea scene must be loaded before this is called.
        return *runtime->find("SimulationScreen", true)->getComponent<SimulationControllerUI>();
    }
    int storedFirstVisit()
    {
        // Reads the row through its own connection, so it tells what was really stored and not
        // what the running trainer remembers. Gives -1 when there is no user row.
        SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
        SQLite::Statement q(live, "SELECT FirstTimeView FROM User");
        return q.executeStep() ? q.getColumn(0).getInt() : -1;
    }
};

}

TEST_F(SimulationScreen, SituationsListTheTitledScenariosInTheTraineesLanguageWithTheirTicks)
{
    struct Case {
        int language;
        char const* first;
        char const* resolved;
    } const cases[] = { { 1, "Radio check", "Mayday" }, { 2, "Prueba de radio", "Socorro" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.language);
        launch(fixture(c.language));
        enterSimulation();
        EXPECT_EQ(inspect("SimulationScreen")["situations"], "2");
        EXPECT_EQ(inspect("Situation0")["title"], c.first);
        EXPECT_EQ(inspect("Situation3")["title"], c.resolved);
        EXPECT_EQ(inspect("Situation0")["done"], "false");
        EXPECT_EQ(inspect("Situation3")["done"], "true");
        // The list is closed at this point, so the tick's own flag is read; activeInHierarchy
        // would be false for both items.
        EXPECT_FALSE(runtime->find("Situation0", true)->findChild("Check")->activeSelf());
        EXPECT_TRUE(runtime->find("Situation3", true)->findChild("Check")->activeSelf());
        EXPECT_EQ(runtime->find("SituationButton0", true)->getComponent<Engine::Image>()->color, SimulationControllerUI::notDoneColor);
        EXPECT_EQ(runtime->find("SituationButton3", true)->getComponent<Engine::Image>()->color, SimulationControllerUI::doneColor);
        // The second item sits under the first.
        EXPECT_LT(runtime->find("Situation3", true)->getComponent<Engine::RectTransform>()->anchoredPosition.y,
            runtime->find("Situation0", true)->getComponent<Engine::RectTransform>()->anchoredPosition.y);
        // The next case needs a new data folder and database, because launch runs its SQL on
        // whatever the folder holds. The SetUp after the last case leaves a valid state for the
        // TearDown that the test framework calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SimulationScreen, ASituationWhoseStoredStatusIsNotANumberIsListedAsNotDone)
{
    // Runs after the fixture's own update and so replaces its 1. The text starts with a digit on
    // purpose: a lenient conversion would read it as 1 and tick the situation.
    launch(fixture(1) + "UPDATE Scenarios SET Resolved = '1 done' WHERE IdScenario = 3;");
    enterSimulation();
    EXPECT_EQ(inspect("SimulationScreen")["situations"], "2");
    EXPECT_EQ(inspect("Situation3")["title"], "Mayday");
    EXPECT_EQ(inspect("Situation3")["done"], "false");
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](std::string const& w) { return w.find("situation 3 has the status '1 done', not a number") != std::string::npos; }));
}

TEST_F(SimulationScreen, PickingASituationStoresItForTheRetryAndReloadsTheScene)
{
    launch(fixture(1));
    enterSimulation();
    click("Expand");
    seconds(0.5);
    click("SituationsButton");
    EXPECT_TRUE(shown("SituationsPanel"));
    click("SituationButton3");
    // The choice is held by the game manager, which outlives the scene, so it is still there after
    // the reload.
    EXPECT_EQ(GameManager::instance()->currentScenario, 3);
    EXPECT_EQ(runtime->scenes().activeSceneName(), "Simulation");
    // A new overlay, its list closed.
    EXPECT_FALSE(shown("SituationsPanel"));
}

TEST_F(SimulationScreen, TopBarStartsAwayAndASecondPressWhileItSlidesIsIgnored)
{
    launch(fixture(1));
    enterSimulation();
    EXPECT_EQ(inspect("SimulationScreen")["showingHUD"], "false");
    EXPECT_EQ(inspect("SimulationScreen")["hudY"], "64");
    Engine::GameObject* expand = runtime->find("Expand");
    ASSERT_NE(expand, nullptr);
    // Pressed through the component, since the click helper would also run three frames. The
    // pointer is kept for the second press, which must land while the bar is still moving.
    expand->getComponent<Engine::Button>()->click();
    frames(2);
    EXPECT_EQ(inspect("SimulationScreen")["movingPanel"], "true");
    expand->getComponent<Engine::Button>()->click();
    seconds(0.5);
    auto state = inspect("SimulationScreen");
    // Had the second press been taken, it would have sent the bar back towards 64.
    EXPECT_EQ(state["showingHUD"], "true");
    EXPECT_EQ(state["hudY"], "0");
    EXPECT_EQ(state["movingPanel"], "false");
    // The navigation panel opened at the start, where its scene put it.
    EXPECT_EQ(state["showingNavInfo"], "true");
    EXPECT_EQ(state["navInfoX"], "0");
    click("ExpandButton");
    seconds(0.6);
    EXPECT_EQ(inspect("SimulationScreen")["navInfoX"], "-240");
}

TEST_F(SimulationScreen, FirstVisitOpensTheGeneralTutorialOnceAndBackStartsItAgainAtPageOne)
{
    launch(fixture(1, true));
    enterSimulation();
    auto state = inspect("SimulationScreen");
    EXPECT_EQ(state["tutorials"], "true");
    EXPECT_EQ(state["tutorial"], "DocumentationGeneral");
    // The flag is cleared as soon as the tutorial opens, before the trainee has closed it.
    EXPECT_EQ(storedFirstVisit(), 0);
    auto* navigation = runtime->find("Yacht")->getComponent<Simulation::Navigation>();
    EXPECT_FALSE(navigation->enabled()) << "the yacht waits while the trainee reads";
    click("Marker3");
    seconds(1);
    // Pages count from zero, so the third marker leads to page 2.
    EXPECT_EQ(inspect("SimulationScreen")["page"], "2");
    click("BackToSimulationButton");
    EXPECT_EQ(inspect("SimulationScreen")["tutorials"], "false");
    EXPECT_TRUE(navigation->enabled());
    click("Expand");
    seconds(0.5);
    click("HelpButton");
    click("TutorialGeneralButton");
    EXPECT_EQ(inspect("SimulationScreen")["page"], "0");
    // Back in the scene again later: no tutorial by itself.
    click("BackToSimulationButton");
    open("Simulation");
    EXPECT_EQ(inspect("SimulationScreen")["tutorials"], "false");
}

TEST_F(SimulationScreen, EveryTutorialOpensFromTheHelpPanelAndAnUnknownNameKeepsTheOneBefore)
{
    launch(fixture(1));
    enterSimulation();
    struct Case {
        char const* button;
        char const* documentation;
        char const* pages;
    } const cases[] = {
        { "TutorialGeneralButton", "DocumentationGeneral", "3" },
        { "TutorialVHFButton", "DocumentationVHF", "21" },
        { "TutorialGPSButton", "DocumentationGPS", "9" },
        { "TutorialNavigationButton", "DocumentationNavigation", "3" },
    };
    click("Expand");
    seconds(0.5);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.button);
        click("HelpButton");
        click(c.button);
        EXPECT_FALSE(shown("HelpPanel"));
        EXPECT_EQ(inspect("SimulationScreen")["tutorial"], c.documentation);
        // inspect prefers an active object, so this is the page list of the open tutorial even if
        // hidden ones share its name.
        EXPECT_EQ(inspect("PagedList")["pageCount"], c.pages);
        click("BackToSimulationButton");
        EXPECT_FALSE(shown(c.documentation));
    }
    // Called directly with a name that matches no tutorial. The one expected afterwards is the
    // last row of the table above.
    overlay().onClickViewTutorial("Weather");
    EXPECT_EQ(inspect("SimulationScreen")["tutorial"], "DocumentationNavigation");
}

TEST_F(SimulationScreen, LeavingAsksFirstThenCountsAnAdvertisingOccasionAndGoesToTheMainMenu)
{
    launch(fixture(1));
    enterSimulation();
    click("Expand");
    seconds(0.5);
    click("CloseSimulButton");
    EXPECT_TRUE(shown("ConfirmExitPanel"));
    click("CancelCloseButton");
    EXPECT_FALSE(shown("ConfirmExitPanel"));
    EXPECT_EQ(runtime->scenes().activeSceneName(), "Simulation");
    click("CloseSimulButton");
    // Counted just before confirming, so calls made earlier, at launch or by the cancelled exit,
    // don't satisfy the check below.
    auto before = Engine::Advertising::calls().size();
    click("ConfirmCloseButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MainMenu");
    EXPECT_GT(Engine::Advertising::calls().size(), before);
}

TEST_F(SimulationScreen, TheRatingPromptComesAfterAPassedScenarioFromTheFourthRunIfNotRatedYet)
{
    struct Case {
        bool approved;
        int runs;
        bool rated;
        bool shown;
    } const cases[] = {
        { true, 4, false, true },
        { true, 3, false, false },
        { false, 9, false, false },
        { true, 9, true, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.approved << " " << c.runs << " " << c.rated);
        launch(fixture(1));
        // Set after launch, when the manager exists, and before the scene opens, when the prompt
        // is decided.
        GameManager* gm = GameManager::instance();
        gm->playerHasApproved = c.approved;
        gm->runQty = c.runs;
        gm->hasRatedApp = c.rated;
        enterSimulation();
        EXPECT_EQ(shown("RatingPrompt"), c.shown);
        // Row one goes from unrated to rated because the prompt was shown; row two shows nothing
        // and stays unrated.
        EXPECT_EQ(gm->hasRatedApp, c.rated || c.shown) << "showing it marks the trainer rated";
        TearDown();
        SetUp();
    }
}
