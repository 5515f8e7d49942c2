#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Color.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class PagedScrollList;
class RectTransform;
class Scrollbar;
}

namespace Simulation::Scenario {
class ScenarioManager;
}

class AnimateButton;

// The overlay of the sea scene "Simulation": the top bar and the navigation-data panel that slide in
// and out, the four camera-view buttons, the situations list (one item per guided scenario, ticked
// once resolved; picking one reloads the scene with it), the help panel with its four tutorial page
// sets, the step help button of a running scenario, the leave confirmation and the rating prompt.
//
// The buttons are found by object name under the overlay when it is made (see the scene file); the
// runner's own panel buttons (start, retry, leave, the objectives panel's tab) are wired here too,
// to `scenarioManager`.
class SimulationControllerUI final : public Engine::Component {
public:
    // Colours of a situation's button: resolved, not yet resolved.
    static constexpr Engine::Color doneColor = Engine::colorFromRgba8(15, 231, 152, 255);
    static constexpr Engine::Color notDoneColor = Engine::colorFromRgba8(238, 108, 87, 255);
    // The situations offered: scenario indices 0 to kSituationCount - 1.
    static constexpr int kSituationCount = 23;
    // Slide speeds of the top bar and the navigation panel, in canvas units a second.
    static constexpr float kHUDSpeed = 500.0f;
    static constexpr float kNavInfoSpeed = 700.0f;

    std::string typeName() const override { return "SimulationControllerUI"; }
    // showingHUD, showingNavInfo, movingPanel, the open panels, the tutorial shown and its page,
    // the situations listed.
    void describe(Engine::Description& out) const override;

    // Panels.
    Engine::WeakRef<Engine::GameObject> HUD;
    Engine::WeakRef<Engine::GameObject> navInfoPanel;
    Engine::WeakRef<Engine::GameObject> panelSituation;
    Engine::WeakRef<Engine::GameObject> panelListSituations;
    Engine::WeakRef<Engine::Scrollbar> scrollBarSituations;
    // The prefab each situation item is made from; its root carries a Situation.
    std::string situation { "prefabs/simulation/SituationItem.xml" };
    Engine::WeakRef<Engine::GameObject> panelHelp;
    Engine::WeakRef<Engine::GameObject> panelConfirmExit;
    Engine::WeakRef<Engine::GameObject> panelTutorials;
    Engine::WeakRef<Engine::GameObject> documentationVHF;
    Engine::WeakRef<Engine::GameObject> documentationGPS;
    Engine::WeakRef<Engine::GameObject> documentationGeneral;
    Engine::WeakRef<Engine::GameObject> documentationNavig;
    Engine::WeakRef<Engine::GameObject> ratePanel;
    Engine::WeakRef<Engine::Image> paneltuto02;
    Engine::WeakRef<Engine::GameObject> scenarioStepHelpButton;
    // The runner's panels, shown only while their labels are filled.
    Engine::WeakRef<Engine::GameObject> panelScenarioExit;
    Engine::WeakRef<Engine::GameObject> panelScenarioIntro;
    Engine::WeakRef<Engine::GameObject> panelObjectives;
    Engine::WeakRef<Engine::GameObject> warningPanel;
    Engine::WeakRef<Engine::GameObject> panelScenarioFail;
    // More of the runner's panels whose labels are filled the same way: the approved panel, the
    // question panel and the loading panel.
    Engine::WeakRef<Engine::GameObject> panelScenarioApproved;
    Engine::WeakRef<Engine::GameObject> panelOptions;
    Engine::WeakRef<Engine::GameObject> loadingPanel;

    // Goes to camera view i (0 bridge, 1 plotter, 2 radio, 3 chase); set by whoever holds the
    // camera views. Unset, the view buttons only log.
    std::function<void(int view)> changeCameraView;
    Engine::WeakRef<Simulation::Scenario::ScenarioManager> scenarioManager;

    // State.
    bool showingNavInfo { false };
    bool showingHUD { false };
    bool _movingPanel { false };
    Engine::WeakRef<Engine::GameObject> _docSelect;
    Engine::RectTransform* _rtInfoPanel { nullptr };
    Engine::RectTransform* _rtUpperPanel { nullptr };
    Engine::RectTransform* _infoPanelArrow { nullptr };
    Engine::RectTransform* _upperPanelArrow { nullptr };
    glm::vec2 _navInfoVisiblePos { 0.0f };
    glm::vec2 _navInfoHiddenPos { 0.0f };
    glm::vec2 _upperPanelVisiblePos { 0.0f };
    glm::vec2 _upperPanelHiddenPos { 0.0f };
    // Real seconds since start-up when the scene started.
    double startTime { 0 };

    // Button handlers.
    void onClickFront();
    void onClickGPS();
    void onClickVHF();
    void onClickBack();
    void onClickSituations();
    void onClickCloseSituationsPanel();
    void onClickHelp();
    void onClickCloseHelpPanel();
    // "VHF", "GPS", "General" or "Navigation"; another name keeps the set shown before.
    void onClickViewTutorial(std::string const& tutorial);
    // The VHF pages, opened at the current step's help page.
    void scenarioHelp();
    void backToSimulation();
    // Toggles the top bar, sliding; ignored while a panel slides.
    void ShowHUD();
    // Shows or hides the top bar at once; ignored while a panel slides.
    void ShowHUD(bool show);
    // Toggles the navigation panel, sliding; ignored while a panel slides.
    void ShowNavInfo();
    // Places the navigation panel where it stands (open or away) without sliding, and shows or
    // hides its buttons. Asked before the overlay has started, it waits for the start and the
    // latest request is applied then.
    void ShowNavInfo(bool enable);
    void onClickCloseSimul();
    void onClickCancelClose();
    // The advertising occasion, the time spent reported, and back to the main menu.
    void onClickBackToMainMenu();
    // Runs `e` with `b` not interactive meanwhile.
    Engine::Routine lockBtn(Engine::Routine e, Engine::WeakRef<Engine::GameObject> b);

    // Fills the labels of the overlay and the runner's panels (hidden ones shown around it).
    void changeLabels();

protected:
    void onCreate() override;
    void onStart() override;

private:
    Engine::Routine movePanel(Engine::RectTransform* panel, glm::vec2 target, Engine::RectTransform* arrow, float speed, bool animated);
    Engine::Routine changeHelpPage();
    void bindButtons();
    void fillSituations();
    void setNavigationStatus(bool status);
    void changeView(int view);
    void showNavButtons(bool enable);
    static Engine::PagedScrollList* pagesOf(Engine::GameObject* documentation);
    std::vector<Engine::WeakRef<Engine::GameObject>*> labelledPanels();

    std::vector<Engine::WeakRef<Engine::GameObject>> m_situations;
    bool m_started { false };
    bool m_navRequestPending { false };
    bool m_navRequestEnable { true };
};
