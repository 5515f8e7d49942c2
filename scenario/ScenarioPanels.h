#pragma once

#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"
#include <glm/vec2.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}

class SimulationOption;

namespace Simulation::Scenario {

class ScenarioManager;

// The panels of a guided run on the sea scene's screen: the intro with its start button, the
// objectives panel that slides in from the right with its lines and step number, the question
// panel, the loading panel, the two result panels and the leave confirmation. The scenario
// controller owns them and says what to show; the trainee's presses on their buttons go back to
// it. The scene sets the panels as the controller's own fields.
class ScenarioPanels {
public:
    explicit ScenarioPanels(ScenarioManager& manager);
    ScenarioPanels(ScenarioPanels const&) = delete;
    ScenarioPanels& operator=(ScenarioPanels const&) = delete;
    ~ScenarioPanels();

    // Scene-set panels: the question, the two results, the intro and the leave confirmation.
    Engine::WeakRef<Engine::GameObject> panelOptions;
    Engine::WeakRef<Engine::GameObject> panelScenarioFailed;
    Engine::WeakRef<Engine::GameObject> panelScenarioApproved;
    Engine::WeakRef<Engine::GameObject> panelScenarioIntro;
    Engine::WeakRef<Engine::GameObject> panelScenarioExit;
    Engine::WeakRef<Engine::GameObject> simulationOption;
    // The objectives panel and its geometry.
    Engine::WeakRef<Engine::GameObject> objectivesPanel;
    Engine::RectTransform* _rtObjectivesPanel { nullptr };
    Engine::RectTransform* _objectivesPanelArrow { nullptr };
    glm::vec2 _objectivesInfoHiddenPos {};
    glm::vec2 _objectivesInfoVisiblePos {};
    bool _movingPanel { false };
    bool showingObjectivesInfo { false };
    // The plotter view is shown; the panel was open when it came, or when it opened during it.
    bool m_inPlotterView { false };
    bool m_reopenAfterPlotter { false };
    // Scene-set: shown from the start button until the start window closes.
    Engine::WeakRef<Engine::GameObject> loadingPanel;
    // Scene-set: the help button of the current step.
    Engine::WeakRef<Engine::GameObject> scenarioStepHelpButton;
    // The objective lines (four in the scene).
    std::vector<Engine::WeakRef<Engine::GameObject>> objectives;
    // The trainee answered the question panel; the answer was the correct one.
    bool hasAnswered { false };
    bool correctOption { false };

    // --- Wiring, as the scene comes up.

    // The panels' buttons, found by object name: start, retry, leave, the leave confirmation and
    // the objectives panel's expand button.
    void bindButtons();
    // The objectives panel's geometry: where it shows, and where it hides to the right.
    void measureObjectivesPanel();

    // --- The intro and the loading panel.

    // The intro open with the scenario's title and first text; the objectives panel hidden.
    void scenarioIntro();
    void showLoadingPanel();
    // Hides the intro and loading panels.
    void closeStartWindow();

    // --- The objectives panel.

    // The panel comes in open with the lines of step `scenarioStep`, all white.
    void openObjectivesPanel(int idScenario, int scenarioStep);
    void showObjectivesPanel();
    // Slides the objectives panel open or away (ignored while it slides).
    void moveObjectivesPanel();
    // The plotter view shown or left: the plotter's keys stand where the objectives panel opens,
    // so an open panel slides away while the plotter is shown (its tab stays at the screen's edge
    // to pull it back) and opens again when the view is left.
    void plotterView(bool shown);
    // Slides `panel` toward `targetPos` at `speed` units a second, turning the arrow; jumps when not animated.
    Engine::Routine movePanel(Engine::RectTransform* panel, glm::vec2 targetPos, Engine::RectTransform* arrow, float speed, bool animated);
    // Objective lines of (idScenario, scenarioStep) from the database; lines past the last row hide.
    void loadObjectivesInfo(int idScenario, int scenarioStep);
    void checkObjective(int i);
    void uncheckObjective(int i);
    void uncheckObjectives();
    // The help button and the step number follow the current step.
    void refreshStep();

    // --- The question panel.

    // Opens the question panel with question `idQuestion` and its four options in random order.
    void loadQuestion(int idQuestion);
    std::string getQuestionTitle(int idQuestion);
    void loadOptions(int idQuestion);
    // An option button was pressed.
    void setUserAnswer(SimulationOption& option);
    // Hides the question panel.
    void closeOptions();

    // --- The end of a run and the leave confirmation.

    // A result panel shown with its text.
    void showResult(Engine::WeakRef<Engine::GameObject> const& panel, std::string const& text);
    // The failure panel saying that the chosen exercise cannot be run (`error` says why), without
    // its retry button: trying again would meet the same document.
    void showLoadError(std::string const& error);
    void showPanelScenarioExit();
    void hidePanelScenarioExit();

    // The panels shown, by short name in screen order ("intro loading"), or "none".
    std::string shownPanels() const;

private:
    // The press listeners of the question's options, removed when the panel closes or fills again,
    // so one press answers once.
    void removeOptionListeners();

    ScenarioManager& m_manager;
    std::vector<std::pair<Engine::WeakRef<Engine::Button>, int>> m_optionListeners;
};

}
