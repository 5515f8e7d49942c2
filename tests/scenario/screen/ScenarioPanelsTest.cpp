/*
 * Drives the objectives panel, the question panel and the countdown without the sea scene. The
 * fixture fills the database with its own rows, builds the shipped panels from their files and
 * joins them by hand to a controller and a timer. Most tests then set the current step or call the
 * panels directly and read back texts, colours and listeners; the countdown test starts a scenario
 * and lets frames pass.
 */
#include "ScreenTestSupport.h"

#include "scenario/AnimateButton.h"
#include "scenario/ScenarioManager.h"
#include "scenario/SimulationOption.h"
#include "scenario/Timer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <set>

using Simulation::Scenario::Scenario;
using Simulation::Scenario::ScenarioManager;
using Simulation::Scenario::ScenarioStep;
using Simulation::Scenario::Timer;

namespace {

// A condition that never holds, ticking the objective line it is given.
class Never final : public Simulation::Scenario::ApprovalCondition {
public:
    explicit Never(int line) { conditionOrder(line); }
    std::string_view className() const override { return "Never"; }
    bool evaluateCondition(ScenarioManager&) override { return false; }
    void initCondition(ScenarioManager&) override { }
};

// The shipped objectives and question panels under a canvas, driven by a bare scene controller
// (no radio, no stations) on the trainee's database.
class ScenarioPanels : public ScreenTest::SimulatorRun {
protected:
    void SetUp() override
    {
        TrainerRun::SetUp();
        // The old rows of scenario 7 and question 9 are deleted first, so the tests see just
        // these. Six objectives are more than the four lines of the panel, and only option 0 of
        // the question is correct.
        launch("UPDATE User SET Language = 1, FirstTimeView = 0;"
               "DELETE FROM ScenarioObjectives WHERE IdScenario = 7;"
               "DELETE FROM ScenarioOptions WHERE IdScenarioQuestion = 9; DELETE FROM ScenarioQuestions WHERE IdScenarioQuestion = 9;"
               "INSERT INTO ScenarioObjectives (IdScenario, Step, LineOrder, IdLanguage, Text) VALUES"
               " (7, 0, 0, 1, 'One'), (7, 0, 1, 1, 'Two'), (7, 0, 2, 1, 'Three'), (7, 0, 3, 1, 'Four'),"
               " (7, 0, 4, 1, 'Five'), (7, 0, 5, 1, 'Six');"
               "INSERT INTO ScenarioQuestions (IdScenarioQuestion, IdLanguage, Title) VALUES (9, 1, 'Which channel is for distress?');"
               "INSERT INTO ScenarioOptions (IdScenarioQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES"
               " (9, 0, 1, 'Channel 16', 1), (9, 1, 1, 'Channel 06', 0), (9, 2, 1, 'Channel 13', 0), (9, 3, 1, 'Channel 72', 0);");
        Engine::GameObject& canvas = runtime->createObject("TestCanvas");
        canvas.addComponent<Engine::RectTransform>();
        canvas.addComponent<Engine::Canvas>();
        objectives = &Engine::instantiatePrefab(*runtime, "prefabs/simulation/ObjectivesPanel.xml", &canvas);
        question = &Engine::instantiatePrefab(*runtime, "prefabs/simulation/QuestionPanel.xml", &canvas);
        manager = &runtime->createObject("ScenarioManager").addComponent<ScenarioManager>();
        manager->panels().objectivesPanel = objectives->ref();
        manager->panels().panelOptions = question->ref();
        manager->panels().scenarioStepHelpButton = objectives->findChild("StepHelpButton")->ref();
        // The position in this list is the line number that checkObjective takes, so the four
        // lines are added in order from 0.
        manager->panels().objectives.clear();
        for (int i = 0; i < 4; ++i)
            manager->panels().objectives.push_back(objectives->findChild("Objective" + std::to_string(i))->ref());
        timer = objectives->findChild("Countdown")->getComponent<Timer>();
        manager->timer = timer->refAs<Timer>();
        // The link goes both ways: the controller starts and stops the timer, and the timer tells
        // the controller when time is up.
        timer->scenarioManager = manager->refAs<ScenarioManager>();
        frames(2);
    }
    // The steps have no conditions; a test adds those it needs.
    std::unique_ptr<Scenario> scenarioOf(int steps)
    {
        auto s = std::make_unique<Scenario>();
        s->idScenario(7);
        for (int i = 0; i < steps; ++i)
            s->scenarioSteps.push_back(std::make_unique<ScenarioStep>());
        return s;
    }
    std::string text(std::string const& name) { return objectives->findChild(name)->getComponent<Engine::Text>()->text; }
    Engine::Button& option(int k) { return *question->findChild("Option" + std::to_string(k) + "Button")->getComponent<Engine::Button>(); }

    Engine::GameObject* objectives { nullptr };
    Engine::GameObject* question { nullptr };
    ScenarioManager* manager { nullptr };
    Timer* timer { nullptr };
};

}

TEST_F(ScenarioPanels, TheStepNumberCountsFromZeroToTheLastStepAndATwoStepScenarioShowsNone)
{
    struct Case {
        int steps;
        std::vector<char const*> shown;
    } const cases[] = {
        { 5, { "0/4", "1/4", "2/4", "3/4", "4/4" } },
        { 3, { "0/2", "1/2", "2/2" } },
        { 2, { "", "" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.steps);
        manager->scenario = scenarioOf(c.steps);
        for (int i = 0; i < c.steps; ++i) {
            manager->scenario->stepIndex = i;
            // The index and the step pointer are set together because no controller is moving
            // through the steps here, and the two must agree.
            manager->scenario->currentStep = manager->scenario->scenarioSteps[static_cast<std::size_t>(i)].get();
            manager->panels().refreshStep();
            EXPECT_EQ(text("StepNumber"), c.shown[static_cast<std::size_t>(i)]);
        }
    }
}

TEST_F(ScenarioPanels, AStepsHelpButtonShowsOnlyWithAHelpPageAndPulsesAgainOnTheNextStep)
{
    manager->scenario = scenarioOf(2);
    auto& steps = manager->scenario->scenarioSteps;
    // Only the second step gets a help page; the first keeps the default, which hides the button.
    steps[1]->helpIndex = 4;
    manager->scenario->currentStep = steps[0].get();
    manager->panels().refreshStep();
    Engine::GameObject* help = objectives->findChild("StepHelpButton");
    EXPECT_FALSE(help->activeSelf());
    auto* pulse = objectives->findChild("StepHelpButton")->getComponent<AnimateButton>();
    // Stands for a button pressed during the first step. Refreshing for the next step must clear
    // it, or the new help page would never draw attention.
    pulse->wasClicked = true;
    manager->scenario->stepIndex = 1;
    manager->scenario->currentStep = steps[1].get();
    manager->panels().refreshStep();
    EXPECT_TRUE(help->activeSelf());
    EXPECT_FALSE(pulse->wasClicked);
}

TEST_F(ScenarioPanels, ObjectivesThatDoNotFitAreLeftOutAndSaidAndAConditionPastTheLinesTicksNone)
{
    manager->scenario = scenarioOf(1);
    auto& step = *manager->scenario->scenarioSteps[0];
    step._approvalConditions.push_back(std::make_unique<Never>(1));
    step._approvalConditions.push_back(std::make_unique<Never>(5));
    step._approvalConditions.push_back(std::make_unique<Never>(-1));
    manager->panels().loadObjectivesInfo(7, 0);
    EXPECT_EQ(text("Objective0"), "One");
    EXPECT_EQ(text("Objective3"), "Four");
    auto said = [&](std::string const& part) {
        for (auto const& w : warnings)
            if (w.find(part) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(said("has 6 objectives; the panel shows the first 4"));
    EXPECT_TRUE(said("ticks objective line 5"));
    EXPECT_TRUE(said("ticks objective line -1"));
    // Ticking a line the panel does not have changes none of those it has.
    manager->panels().uncheckObjectives();
    // 4 is the first index past the four lines, so both ends of the range are tried.
    for (int line : { 5, -1, 4 })
        manager->panels().checkObjective(line);
    // The red part of the colour is enough to tell the two states apart: 7 on an unticked line, 0
    // on a ticked one.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(objectives->findChild("Objective" + std::to_string(i))->getComponent<Engine::Text>()->color.r, 7.0f);
    manager->panels().checkObjective(1);
    EXPECT_EQ(objectives->findChild("Objective1")->getComponent<Engine::Text>()->color.r, 0.0f);
}

TEST_F(ScenarioPanels, AQuestionAnsweredOnceCountsOnceHoweverOftenItWasShownAndClosingRemovesTheListeners)
{
    manager->panels().loadQuestion(9);
    // Loaded a second time without closing, so listeners left from the first showing would make
    // the counts below 2.
    manager->panels().loadQuestion(9);
    EXPECT_EQ(question->findChild("Question")->getComponent<Engine::Text>()->text, "Which channel is for distress?");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(option(k).onClick.count(), 1u) << "option " << k;
    int correct = -1;
    // The options are shuffled, so the place of the correct one has to be searched for.
    for (int k = 0; k < 4; ++k)
        if (question->findChild("Option" + std::to_string(k) + "Button")->getComponent<SimulationOption>()->isCorrect == 1)
            correct = k;
    ASSERT_GE(correct, 0);
    EXPECT_EQ(question->findChild("Option" + std::to_string(correct) + "Button")->findChild("Label")->getComponent<Engine::Text>()->text, "Channel 16");
    // The next option round is a wrong one whatever the shuffle: with the correct one at 3, (3 +
    // 1) % 4 is 0.
    option((correct + 1) % 4).click();
    EXPECT_TRUE(manager->panels().hasAnswered);
    EXPECT_FALSE(manager->panels().correctOption);
    option(correct).click();
    EXPECT_TRUE(manager->panels().correctOption) << "the last press counts";
    manager->panels().closeOptions();
    EXPECT_FALSE(question->activeSelf());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(option(k).onClick.count(), 0u);
}

TEST_F(ScenarioPanels, TheOptionsComeInANewOrderEachTimeAndKeepTheirCorrectFlag)
{
    std::set<std::string> orders;
    // Four options have 24 possible orders. If each is equally likely, 24 rounds giving three or
    // fewer different ones is next to impossible, so more than three is a mild demand.
    for (int round = 0; round < 24; ++round) {
        manager->panels().loadQuestion(9);
        std::string order;
        for (int k = 0; k < 4; ++k) {
            auto* o = question->findChild("Option" + std::to_string(k) + "Button")->getComponent<SimulationOption>();
            std::string t = o->optionText->text;
            // The flag is checked against the text, since a shuffle that moved one without the
            // other would mark a wrong answer as right.
            EXPECT_EQ(o->isCorrect, t == "Channel 16" ? 1 : 0) << t;
            // Dropping the eight characters of "Channel " leaves the number, so an order reads
            // like "16 06 13 72 ".
            order += t.substr(8) + " ";
        }
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 3u);
}

TEST_F(ScenarioPanels, ASixtySecondCountdownTurnsYellowAfterThirtyRedAfterFortyFiveAndFailsJustAfterZero)
{
    auto s = scenarioOf(2);
    s->timeLeft = 60;
    // Step 0 never holds, so only the countdown can end this scenario.
    s->scenarioSteps[0]->_approvalConditions.push_back(std::make_unique<Never>(0));
    manager->runScenario(std::move(s));
    manager->scenarioStart();
    auto* bar = objectives->findChild("Bar")->getComponent<Engine::Image>();
    struct Case {
        double at;
        // The colour changes at half and at three quarters of the time: 60 s gives 30 and 45. The
        // checks stand a little to either side of each change, and the failure comes between 60.2
        // and 60.7 s, not at zero itself.
        Engine::Color colour;
        bool failed;
    } const cases[] = {
        { 0.1, Engine::colorFromRgba8(0, 255, 0), false },
        { 29.9, Engine::colorFromRgba8(0, 255, 0), false },
        { 30.6, Engine::colorFromRgba8(255, 235, 4), false },
        { 44.9, Engine::colorFromRgba8(255, 235, 4), false },
        { 45.6, Engine::colorFromRgba8(255, 0, 0), false },
        { 60.2, Engine::colorFromRgba8(255, 0, 0), false },
        { 60.7, Engine::colorFromRgba8(255, 0, 0), true },
    };
    double now = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.at);
        // The cases give times since the start, so only the difference is advanced: from 29.9 to
        // 30.6 that is 0.7 s.
        runner->advance(c.at - now);
        now = c.at;
        EXPECT_EQ(bar->color, c.colour);
        EXPECT_EQ(manager->status() == ScenarioManager::Status::Failed, c.failed);
    }
    auto* countdown = objectives->findChild("Countdown");
    EXPECT_EQ(countdown->getComponent<Engine::Animator>()->currentState(), "TimerEnd");
    // The bar must be empty as well as red once the time is gone.
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_TRUE(countdown->getComponent<Engine::AudioSource>()->isPlaying()) << "the end is heard";
}
