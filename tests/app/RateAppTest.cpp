// The rating prompt: its three choices, the stored flag, the thanks that hide after 3 s, and the
// rules of when it is offered.

#include "tests/app/MenuTestSupport.h"

#include "app/Constants.h"
#include "app/RateApp.h"

#include "engine/scene/SceneFile.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"

#include <gtest/gtest.h>

using namespace AppTest;

namespace {

// A test places the prompt after launch() and offers it; what follows is read from the described
// screen, the stored flag, the opened addresses and the event file.
class RatingPrompt : public MenuLaunch {
protected:
    // The prompt as the simulation and grade screens hold it: hidden until offered.
    RateApp& placePrompt()
    {
        // The prompt hangs under the scene's Menu object, so launch() must have loaded the menu;
        // the one frame lets the new prompt start before it is used.
        Engine::GameObject& prompt = Engine::instantiatePrefab(*runtime, "prefabs/app/RatingPrompt.xml", runtime->find("Menu"));
        runner->step();
        return *prompt.getComponent<RateApp>();
    }
    std::string screen(RateApp const& prompt) const
    {
        Engine::Description lines;
        prompt.describe(lines);
        // The screen is the first line the prompt describes; at() throws if it describes nothing.
        return lines.at(0).second;
    }
    int events(std::string const& text) const
    {
        int n = 0;
        // Adds 1 for each event line that holds the text, however often the text occurs in it.
        for (auto const& e : analytics())
            n += e.find(text) != std::string::npos;
        return n;
    }
};

}

TEST_F(RatingPrompt, TheEmailChoiceOpensTheFeedbackMailStoresTheFlagAndThanksForThreeSeconds)
{
    launch("UPDATE User SET Language = 1");
    finishSplash();
    RateApp& prompt = placePrompt();
    EXPECT_EQ(screen(prompt), "hidden");
    RateApp::offer(prompt);
    EXPECT_TRUE(gm->hasRatedApp) << "offering marks the trainer rated in memory";
    EXPECT_EQ(stored("AppRate"), 0) << "the flag is stored when the prompt closes";
    EXPECT_EQ(screen(prompt), "question");

    click("EmailButton");
    ASSERT_EQ(Engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(Engine::Application::openedUrls()[0],
        "mailto:feedback%40vhf-dsc-trainer.example?subject=Suggestions%20for%20the%20VHF-DSC%20trainer"
        "&body=Tell%20us%20what%20we%20could%20improve%3A");
    EXPECT_EQ(events("\"App Rate\""), 1);
    EXPECT_EQ(events("\"Email\""), 1);
    EXPECT_EQ(stored("AppRate"), 1);
    EXPECT_EQ(screen(prompt), "thankyou");
    // 2.9 s is just short of the 3 s and 2.9 + 0.2 = 3.1 s just past them, so the two checks
    // bracket the moment of hiding.
    runner->advance(2.9);
    EXPECT_EQ(screen(prompt), "thankyou");
    runner->advance(0.2);
    EXPECT_EQ(screen(prompt), "hidden");
}

TEST_F(RatingPrompt, EachChoiceSendsOnlyItsOwnEvent)
{
    struct Case {
        char const* button;
        char const* choice;
        std::size_t urls;
    } const cases[] = {
        { "StoreButton", "\"Store\"", 1 },
        { "DeclineButton", "\"No lo realiz", 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.button);
        // The cases share one data folder and one list of opened addresses, so the events and the
        // list are emptied for each case, and AppRate goes back to 0 because the case before
        // stored 1.
        std::filesystem::remove(Engine::Analytics::eventFile());
        Engine::Application::clearOpenedUrls();
        launch("UPDATE User SET Language = 1, AppRate = 0");
        RateApp& prompt = placePrompt();
        RateApp::offer(prompt);
        click(c.button);
        EXPECT_EQ(events("\"App Rate\""), 1);
        EXPECT_EQ(events(c.choice), 1);
        EXPECT_EQ(Engine::Application::openedUrls().size(), c.urls);
        EXPECT_EQ(stored("AppRate"), 1);
    }
    EXPECT_EQ(Engine::Application::openedUrls().size(), 0u);
}

TEST_F(RatingPrompt, TheMailPartsAreEscapedAndAMissingLabelLeavesItsPartEmpty)
{
    launch("UPDATE User SET Language = 1");
    // The & and the = would read as separators in the address: they have to come out as %26 and
    // %3D, and the erased label as an empty body.
    gm->labels[std::string(Constants::lblRateEmailSubject)] = "Ideas & notes = many";
    gm->labels.erase(std::string(Constants::lblRateEmailContent));
    RateApp& prompt = placePrompt();
    RateApp::offer(prompt);
    EXPECT_EQ(RateApp::mailtoAddress(), "mailto:feedback%40vhf-dsc-trainer.example?subject=Ideas%20%26%20notes%20%3D%20many&body=");
}

TEST(RateApp, IsOfferedAfterAnApprovedScenarioOrAnExcellentGradeUntilRated)
{
    GameManager gm;
    struct Case {
        bool rated;
        bool approved;
        int runs;
        int grade;
        bool onSimulation;
        bool onGrade;
    } const cases[] = {
        { false, true, 4, 1, true, true },
        { false, true, 3, 1, false, false },
        { false, false, 9, 2, false, false },
        { false, false, 4, 1, false, true },
        { true, true, 9, 1, false, false },
    };
    // The rows separate the two rules: 4 runs are enough and 3 are not, approval counts on the
    // simulation screen, grade 1 on the grade screen (the fourth row offers there without
    // approval), and a trainer already rated is not offered the prompt again.
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << "rated " << c.rated << " approved " << c.approved << " runs " << c.runs << " grade " << c.grade);
        gm.hasRatedApp = c.rated;
        gm.playerHasApproved = c.approved;
        gm.runQty = c.runs;
        EXPECT_EQ(RateApp::offeredOnSimulation(gm), c.onSimulation);
        EXPECT_EQ(RateApp::offeredOnGrade(gm, c.grade), c.onGrade);
    }
}
