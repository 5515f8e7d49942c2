/*
 * Shows, fills and hides the screen panels of a guided run for the scenario controller, from which
 * it takes the loaded scenario, the runtime and the routines. bindButtons and
 * measureObjectivesPanel come first: one sends button presses back to the controller, the other
 * records the two positions every later slide uses. Objective lines, question titles and options
 * come from database queries, and a read that throws a standard exception is logged here and goes
 * no further. The sliding panel depends on two shared flags: showingObjectivesInfo for the side it
 * is headed to, _movingPanel for a slide in progress. An answered question ends up in hasAnswered
 * and correctOption.
 */
#include "scenario/ScenarioPanels.h"

#include "app/GameManager.h"
#include "app/RandomStringArrayTool.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenario/AnimateButton.h"
#include "scenario/ScenarioManager.h"
#include "scenario/SimulationOption.h"

#include <exception>

namespace Simulation::Scenario {

namespace {
    // The renderer saturates components above 1: the done colour reads as pure green.
    constexpr Engine::Color kObjectiveDone { 0.0f, 7.0f, 0.0f, 1.0f };
    constexpr Engine::Color kObjectiveNotDone { 7.0f, 7.0f, 7.0f, 1.0f };

    // Does nothing when no object has the tag or the object has no Text, so a scene without that
    // label still runs.
    void setTextWithTag(Engine::Runtime& runtime, std::string_view tag, std::string const& value)
    {
        if (Engine::GameObject* object = runtime.findWithTag(tag))
            if (auto* text = object->getComponent<Engine::Text>())
                text->setText(value);
    }

    void setActive(Engine::WeakRef<Engine::GameObject> const& object, bool active)
    {
        if (Engine::GameObject* o = object.get())
            o->setActive(active);
    }

    Engine::Text* firstText(Engine::GameObject* panel)
    {
        return panel ? panel->getComponentInChildren<Engine::Text>(true) : nullptr;
    }

    // Recolours one objective line, counted from 0. An index outside the list is ignored, because
    // it can come from a condition's conditionOrder; with four lines, -1 and 4 both change
    // nothing.
    void colourLine(std::vector<Engine::WeakRef<Engine::GameObject>> const& lines, int i, Engine::Color colour)
    {
        if (i < 0 || i >= static_cast<int>(lines.size()))
            return;
        if (Engine::GameObject* line = lines[static_cast<std::size_t>(i)].get())
            if (auto* text = line->getComponentInChildren<Engine::Text>(true))
                text->color = colour;
    }
}

ScenarioPanels::ScenarioPanels(ScenarioManager& manager)
    : objectives(4)
    , m_manager(manager)
{
}

ScenarioPanels::~ScenarioPanels() = default;

// Needs the panel references to be set already, since a panel or button that is not found is
// skipped without a message. The listener ids are not kept, so a second call would add a second
// listener to each button.
void ScenarioPanels::bindButtons()
{
    Engine::WeakRef<ScenarioManager> self = m_manager.refAs<ScenarioManager>();
    auto bind = [&self](Engine::WeakRef<Engine::GameObject> const& panel, char const* buttonName, void (*handler)(ScenarioManager&)) {
        Engine::GameObject* p = panel.get();
        Engine::GameObject* object = p ? p->findChild(buttonName) : nullptr;
        auto* button = object ? object->getComponent<Engine::Button>() : nullptr;
        if (!button)
            return;
        // The listener holds a weak reference and looks the manager up at each press, so a press
        // after the manager is gone does nothing.
        button->onClick.addListener([self, handler] {
            if (ScenarioManager* manager = self.get())
                handler(*manager);
        });
    };
    auto start = [](ScenarioManager& m) { m.scenarioStart(); };
    auto retry = [](ScenarioManager& m) { m.tryAgainScenario(); };
    auto leave = [](ScenarioManager& m) { m.endScenario(); };
    bind(panelScenarioIntro, "StartButton", start);
    bind(panelScenarioFailed, "RetryButton", retry);
    bind(panelScenarioFailed, "LeaveButton", leave);
    bind(panelScenarioApproved, "RetryButton", retry);
    bind(panelScenarioApproved, "LeaveButton", leave);
    bind(panelScenarioExit, "ConfirmButton", leave);
    bind(panelScenarioExit, "CancelButton", [](ScenarioManager& m) { m.panels().hidePanelScenarioExit(); });
    bind(objectivesPanel, "ExpandButton", [](ScenarioManager& m) { m.panels().moveObjectivesPanel(); });
}

// Takes the panel's current position as the visible one, so it has to run before anything slides
// the panel.
void ScenarioPanels::measureObjectivesPanel()
{
    Engine::GameObject* panel = objectivesPanel.get();
    if (!panel)
        return;
    _rtObjectivesPanel = panel->getComponent<Engine::RectTransform>();
    if (_rtObjectivesPanel) {
        _objectivesInfoVisiblePos = _rtObjectivesPanel->anchoredPosition;
        float width = 0;
        if (Engine::GameObject* inner = panel->findChild("ObjPanel"))
            if (auto* rect = inner->getComponent<Engine::RectTransform>())
                width = rect->size().x;
        // Hidden means one ObjPanel width further right: visible x -10 and width 300 give hidden x
        // 290. Without an ObjPanel the width stays 0, both positions are equal and movePanel has
        // nothing to do.
        _objectivesInfoHiddenPos = { _objectivesInfoVisiblePos.x + width, _objectivesInfoVisiblePos.y };
    }
    if (Engine::GameObject* expand = panel->findChild("ExpandButton"))
        if (Engine::GameObject* arrow = expand->findChild("ArrowText"))
            _objectivesPanelArrow = arrow->getComponent<Engine::RectTransform>();
}

// Copies the title and first text out of the manager's scenario once, so they must be loaded
// before this call.
void ScenarioPanels::scenarioIntro()
{
    setActive(panelScenarioIntro, true);
    setActive(objectivesPanel, false);
    Engine::Runtime& runtime = m_manager.gameObject().runtime();
    setTextWithTag(runtime, "IntroTitle", m_manager.scenario->title);
    setTextWithTag(runtime, "IntroText", m_manager.scenario->txtInitial);
}

void ScenarioPanels::showLoadingPanel() { setActive(loadingPanel, true); }

void ScenarioPanels::closeStartWindow()
{
    setActive(panelScenarioIntro, false);
    setActive(loadingPanel, false);
}

void ScenarioPanels::openObjectivesPanel(int idScenario, int scenarioStep)
{
    // moveObjectivesPanel is a toggle. Clearing the flag makes its next call mean "open"; with the
    // flag still true from the previous step, the panel would slide away instead.
    showingObjectivesInfo = false;
    showObjectivesPanel();
    loadObjectivesInfo(idScenario, scenarioStep);
}

void ScenarioPanels::showObjectivesPanel()
{
    uncheckObjectives();
    setActive(objectivesPanel, true);
    // The jump puts the panel at its visible position, so the toggle that follows has no distance
    // to cover and serves to set showingObjectivesInfo.
    m_manager.startRoutine(movePanel(_rtObjectivesPanel, _objectivesInfoVisiblePos, _objectivesPanelArrow, 700, false));
    moveObjectivesPanel();
    // During the plotter view the panel may not stay open: a second toggle sends it away again,
    // and the flag makes plotterView open it when the view is left.
    if (m_inPlotterView) {
        m_reopenAfterPlotter = true;
        moveObjectivesPanel();
    }
}

void ScenarioPanels::plotterView(bool shown)
{
    // A repeated call must not get past here: a second "shown" would find the panel already closed
    // and forget that it has to reopen.
    if (shown == m_inPlotterView)
        return;
    m_inPlotterView = shown;
    Engine::GameObject* panel = objectivesPanel.get();
    bool onScreen = panel && panel->activeInHierarchy();
    if (shown) {
        m_reopenAfterPlotter = onScreen && showingObjectivesInfo;
        if (m_reopenAfterPlotter)
            moveObjectivesPanel();
        return;
    }
    // Because the move is a toggle, it runs only if the panel is still closed. A panel the trainee
    // pulled open during the plotter view would otherwise be shut on leaving.
    if (m_reopenAfterPlotter && onScreen && !showingObjectivesInfo)
        moveObjectivesPanel();
    m_reopenAfterPlotter = false;
}

void ScenarioPanels::moveObjectivesPanel()
{
    if (_movingPanel)
        return;
    bool wasOpen = showingObjectivesInfo;
    // The flag flips as the slide starts, so it tells where the panel is going and not where it
    // is.
    showingObjectivesInfo = !showingObjectivesInfo;
    glm::vec2 target = wasOpen ? _objectivesInfoHiddenPos : _objectivesInfoVisiblePos;
    m_manager.startRoutine(movePanel(_rtObjectivesPanel, target, _objectivesPanelArrow, 700, true));
}

// Runs over several frames, with _movingPanel true from the first movement until the target is
// reached. A null panel, or one already at the target, ends it before the flag is set or the arrow
// turned, which keeps the arrow in line with the panel's side. The arrow turns by half a circle
// per move, so two moves restore it.
Engine::Routine ScenarioPanels::movePanel(Engine::RectTransform* panel, glm::vec2 targetPos, Engine::RectTransform* arrow, float speed, bool animated)
{
    if (!panel || panel->anchoredPosition == targetPos)
        co_return;
    _movingPanel = true;
    if (arrow)
        if (auto* transform = arrow->gameObject().getComponent<Engine::Transform>())
            transform->rotate({ 0.0f, 0.0f, 180.0f });
    if (!animated) {
        panel->anchoredPosition = targetPos;
        _movingPanel = false;
        co_return;
    }
    while (true) {
        glm::vec2 to = targetPos - panel->anchoredPosition;
        float distance = glm::length(to);
        // Exact comparison works because the last step assigns targetPos itself. The flag is
        // therefore cleared one frame after arrival, and the division below never meets a zero
        // distance.
        if (distance <= 0.0f) {
            _movingPanel = false;
            co_return;
        }
        float stepLength = speed * static_cast<float>(Engine::Time::deltaTime());
        // At speed 700 and a frame of 0.02 s the step is 14 units, so 300 units take 22 frames: 21
        // full steps cover 294, and the last one lands on the target instead of passing it.
        panel->anchoredPosition = distance <= stepLength ? targetPos : panel->anchoredPosition + to / distance * stepLength;
        co_await Engine::nextFrame();
    }
}

// The lines come from the database by idScenario, but the conditions checked below come from the
// manager's loaded scenario, so both must be the same scenario. If the query fails, no lines are
// read and all objective lines are hidden.
void ScenarioPanels::loadObjectivesInfo(int idScenario, int scenarioStep)
{
    std::vector<std::string> lines;
    try {
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query("QueryObjectives", { { "IDSCENARIO", idScenario }, { "STEP", scenarioStep } });
        while (rows.read())
            lines.push_back(rows.getString(0));
    } catch (std::exception const& e) {
        Engine::Log::error("ScenarioManager: the objectives of scenario " + std::to_string(idScenario) + " step "
            + std::to_string(scenarioStep) + " could not be read: " + e.what());
    }
    // The panel has a fixed number of lines: what does not fit is left out, and said.
    if (lines.size() > objectives.size())
        Engine::Log::warning("ScenarioManager: scenario " + std::to_string(idScenario) + " step " + std::to_string(scenarioStep) + " has "
            + std::to_string(lines.size()) + " objectives; the panel shows the first " + std::to_string(objectives.size()));
    Scenario const& scenario = *m_manager.scenario;
    // Only reports conditions whose order matches no line. They stay in the step, and colourLine
    // ignores their index later.
    if (scenarioStep >= 0 && scenarioStep < static_cast<int>(scenario.scenarioSteps.size()))
        for (auto const& condition : scenario.scenarioSteps[static_cast<std::size_t>(scenarioStep)]->_approvalConditions)
            if (condition->conditionOrder() < 0 || condition->conditionOrder() >= static_cast<int>(objectives.size()))
                Engine::Log::warning("ScenarioManager: scenario " + std::to_string(idScenario) + " step " + std::to_string(scenarioStep) + ": "
                    + std::string(condition->className()) + " ticks objective line " + std::to_string(condition->conditionOrder())
                    + ", which the panel does not have; it ticks none");
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        Engine::GameObject* line = objectives[i].get();
        if (!line)
            continue;
        line->setActive(i < lines.size());
        if (i < lines.size())
            if (auto* text = line->getComponentInChildren<Engine::Text>(true))
                text->setText(lines[i]);
    }
}

void ScenarioPanels::checkObjective(int i) { colourLine(objectives, i, kObjectiveDone); }

void ScenarioPanels::uncheckObjective(int i) { colourLine(objectives, i, kObjectiveNotDone); }

void ScenarioPanels::uncheckObjectives()
{
    for (int i = 0; i < static_cast<int>(objectives.size()); ++i)
        uncheckObjective(i);
}

// Reads the scenario's currentStep and stepIndex, so call it after both have moved on. No current
// step, or a helpIndex of -1, hides the help button.
void ScenarioPanels::refreshStep()
{
    Scenario const& scenario = *m_manager.scenario;
    ScenarioStep const* step = scenario.currentStep;
    setActive(scenarioStepHelpButton, step && step->helpIndex != -1);
    // A new step's help pulses again until it is pressed.
    if (Engine::GameObject* help = scenarioStepHelpButton.get())
        if (auto* pulse = help->getComponent<AnimateButton>())
            pulse->wasClicked = false;
    if (Engine::GameObject* number = m_manager.gameObject().runtime().find("StepNumber", true))
        if (auto* text = number->getComponent<Engine::Text>()) {
            int count = static_cast<int>(scenario.scenarioSteps.size());
            // The total is one less than the number of steps: with five steps, index 2 shows
            // "2/4". A scenario of exactly two steps shows no number.
            text->setText(count == 2 ? std::string() : std::to_string(scenario.stepIndex) + "/" + std::to_string(count - 1));
        }
}

void ScenarioPanels::loadQuestion(int idQuestion)
{
    setActive(panelOptions, true);
    if (Engine::GameObject* panel = panelOptions.get())
        if (auto* text = panel->getComponentInChildren<Engine::Text>(true))
            text->setText(getQuestionTitle(idQuestion));
    // Only hasAnswered is reset. correctOption keeps the previous question's result until the next
    // press, so it has meaning only once hasAnswered is true.
    hasAnswered = false;
    loadOptions(idQuestion);
}

// Returns an empty title when there is no row or the query fails; with several rows the last one
// wins.
std::string ScenarioPanels::getQuestionTitle(int idQuestion)
{
    std::string title;
    try {
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query("QuerySceneQuestion", { { "IDSCENARIOQUESTION", idQuestion } });
        while (rows.read())
            title = rows.getString(0);
    } catch (std::exception const& e) {
        Engine::Log::error("ScenarioManager: question " + std::to_string(idQuestion) + " could not be read: " + e.what());
    }
    return title;
}

// Fills the buttons tagged Option0, Option1 and so on, with at most four rows used.
void ScenarioPanels::loadOptions(int idQuestion)
{
    // Each option's text with its correct flag. The pairs are shuffled together: two options may
    // read the same, and a flag looked up by its text would then be the same for both.
    std::vector<std::string> texts;
    std::vector<int> correct;
    try {
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query("QuerySceneOption", { { "IDSCENARIOQUESTION", idQuestion } });
        while (rows.read() && texts.size() < 4) {
            texts.push_back(rows.getString(0));
            correct.push_back(rows.getInt(1));
        }
    } catch (std::exception const& e) {
        Engine::Log::error("ScenarioManager: the options of question " + std::to_string(idQuestion) + " could not be read: " + e.what());
    }
    removeOptionListeners();
    std::vector<std::size_t> order = RandomStringArrayTool::RandomizeOrder(texts);
    for (std::size_t k = 0; k < order.size(); ++k) {
        // k is the button's place and order[k] the row it shows. If order starts with 2, Option0
        // gets the text and the flag of row 2.
        Engine::GameObject* button = m_manager.gameObject().runtime().findWithTag("Option" + std::to_string(k));
        if (!button)
            continue;
        auto* option = button->getComponent<SimulationOption>();
        if (!option)
            continue;
        if (Engine::Text* text = option->optionText.get())
            text->setText(texts[order[k]]);
        option->isCorrect = correct[order[k]];
        if (Engine::Button* pressed = option->btnScene.get()) {
            Engine::WeakRef<SimulationOption> ref = option->refAs<SimulationOption>();
            // The flag is read from the option at the time of the press, so the listener needs
            // only the reference, not the answer.
            int id = pressed->onClick.addListener([this, ref] {
                if (SimulationOption* chosen = ref.get())
                    setUserAnswer(*chosen);
            });
            m_optionListeners.emplace_back(pressed->refAs<Engine::Button>(), id);
        }
    }
}

void ScenarioPanels::setUserAnswer(SimulationOption& option)
{
    // Only a stored flag of exactly 1 counts as correct; other values count as wrong.
    correctOption = option.isCorrect == 1;
    hasAnswered = true;
}

void ScenarioPanels::closeOptions()
{
    removeOptionListeners();
    setActive(panelOptions, false);
}

// Buttons that no longer exist are skipped. Clearing the list afterwards keeps a later call from
// removing the same ids twice.
void ScenarioPanels::removeOptionListeners()
{
    for (auto const& [button, id] : m_optionListeners)
        if (Engine::Button* b = button.get())
            b->onClick.removeListener(id);
    m_optionListeners.clear();
}

void ScenarioPanels::showResult(Engine::WeakRef<Engine::GameObject> const& panel, std::string const& text)
{
    if (Engine::GameObject* p = panel.get()) {
        p->setActive(true);
        if (Engine::Text* label = firstText(p))
            label->setText(text);
    }
}

// Reuses the failure panel. Each text comes from the game manager's labels, with a fixed English
// text when there is no manager or the label is empty; the reason follows in brackets on a new
// line.
void ScenarioPanels::showLoadError(std::string const& error)
{
    Engine::GameObject* panel = panelScenarioFailed.get();
    if (!panel)
        return;
    panel->setActive(true);
    GameManager* gm = GameManager::instance();
    std::string body = gm ? gm->label("RunLoadErrorlbl") : std::string();
    if (body.empty())
        body = "This exercise cannot be loaded. Leave to sail in free practice.";
    if (Engine::Text* text = firstText(panel))
        text->setText(body + "\n(" + error + ")");
    // The heading object may be called "Title" or "Heading"; the first name found is used.
    Engine::GameObject* heading = panel->findChild("Title");
    if (!heading)
        heading = panel->findChild("Heading");
    std::string title = gm ? gm->label("RunNotAvailablelbl") : std::string();
    if (heading)
        if (auto* text = heading->getComponent<Engine::Text>())
            text->setText(title.empty() ? std::string("Exercise not available") : title);
    if (Engine::GameObject* retry = panel->findChild("RetryButton"))
        retry->setActive(false);
}

void ScenarioPanels::showPanelScenarioExit() { setActive(panelScenarioExit, true); }

void ScenarioPanels::hidePanelScenarioExit() { setActive(panelScenarioExit, false); }

// Goes by each panel's activeSelf, whereas plotterView asks activeInHierarchy. The order of the
// note calls is the order of the names in the result.
std::string ScenarioPanels::shownPanels() const
{
    std::string shown;
    auto note = [&shown](Engine::WeakRef<Engine::GameObject> const& panel, char const* name) {
        if (Engine::GameObject* p = panel.get(); p && p->activeSelf())
            shown += (shown.empty() ? "" : " ") + std::string(name);
    };
    note(panelScenarioIntro, "intro");
    note(loadingPanel, "loading");
    note(objectivesPanel, "objectives");
    note(panelOptions, "question");
    note(panelScenarioApproved, "approved");
    note(panelScenarioFailed, "failed");
    note(panelScenarioExit, "exit");
    return shown.empty() ? "none" : shown;
}

}
