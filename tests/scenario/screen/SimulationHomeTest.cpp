/*
 * Checks the ways into and out of the simulator's home screen: from the main menu, back to it, and
 * on to the sea scene after a short delay.
 */
#include "ScreenTestSupport.h"

#include "app/GameManager.h"

using ScreenTest::SimulatorRun;

using SimulationHome = SimulatorRun;

TEST_F(SimulationHome, StartShowsTheLoadingPanelAndOpensFreePracticeHalfASecondLater)
{
    launch("UPDATE User SET Language = 2, FirstTimeView = 0;");
    open("SimulationHome");
    EXPECT_EQ(inspect("Label")["text"], "Volver") << "the labels are the trainee's language";
    EXPECT_FALSE(shown("LoadingPanel"));
    click("ToSimButton");
    EXPECT_TRUE(shown("LoadingPanel"));
    // With the 3 frames of the click this makes 21, or 0.35 seconds; the next wait brings it to
    // 45, or 0.75, past the half second.
    seconds(0.3);
    EXPECT_EQ(runtime->scenes().activeSceneName(), "SimulationHome");
    seconds(0.4);
    EXPECT_EQ(runtime->scenes().activeSceneName(), "Simulation");
    EXPECT_EQ(GameManager::instance()->scenarioid, -1);
}

TEST_F(SimulationHome, BackReturnsToTheMainMenu)
{
    launch();
    open("SimulationHome");
    click("ToMainMenuButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MainMenu");
}

TEST_F(SimulationHome, TheMainMenusSimulatorCardOpensIt)
{
    launch();
    click("SimulationButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "SimulationHome");
}
