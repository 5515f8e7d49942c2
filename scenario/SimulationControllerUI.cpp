// The simulator's screen over the sea, in this order:
//   helpers                  item labels, panel rectangles and arrows, the situations' database rows
//   set-up                   onCreate, labelledPanels, changeLabels, bindButtons, onStart
//   the situations list      fillSituations
//   sliding panels           movePanel, ShowHUD, ShowNavInfo, showNavButtons
//   views                    changeView and the four view buttons (onClickFront ... onClickBack)
//   situations and help      onClickSituations, onClickHelp and their close buttons, setNavigationStatus
//   tutorials and help pages onClickViewTutorial, scenarioHelp, changeHelpPage, pagesOf, backToSimulation
//   leaving                  onClickCloseSimul, onClickCancelClose, onClickBackToMainMenu, lockBtn
//   inspect                  describe

#include "scenario/SimulationControllerUI.h"

#include "scenario/AnimateButton.h"
#include "scenario/ScenarioManager.h"
#include "scenario/Situation.h"
#include "scenario/UIBinding.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextParsing.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFile.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Labels.h"
#include "engine/ui/PagedScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "world/CameraViewController.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <optional>

namespace {

constexpr char const* kScreen = "SimulationUI";

// The labelled texts of an item made after the screen's scan (its start button), as the scan fills
// them.
void applyItemLabels(Engine::GameObject& item, Engine::LabelMap const& labels)
{
    // The key is the object's tag, not its name. A text whose tag has no entry in the labels keeps
    // what the prefab gave it.
    item.visit([&](Engine::GameObject& o) {
        if (auto* text = o.getComponent<Engine::Text>())
            if (auto it = labels.find(o.tag()); it != labels.end())
                text->setText(Engine::expandLineBreaks(it->second));
        return true;
    });
}

// An empty reference is passed over, so callers can hand in panels that a scene leaves out without
// testing each one first.
void show(Engine::WeakRef<Engine::GameObject> const& object, bool visible)
{
    if (object)
        object->setActive(visible);
}

Engine::RectTransform* rectOf(Engine::GameObject* object)
{
    return object ? object->getComponent<Engine::RectTransform>() : nullptr;
}

// The rectangle of the grandchild `grandchild` under the child `child` of `parent`.
Engine::RectTransform* arrowOf(Engine::GameObject* parent, std::string_view child, std::string_view grandchild)
{
    // Either step may find nothing. The result is then null, which movePanel, turnArrow and
    // arrowTurned all accept, so a panel without an arrow still slides.
    Engine::GameObject* c = parent ? parent->directChild(child) : nullptr;
    return rectOf(c ? c->directChild(grandchild) : nullptr);
}

// The first column of the last row a scenario query gives for `index`; empty without rows.
std::string lastRowText(DBSession& session, std::string_view query, int index)
{
    // Each row overwrites the one before: rows "A" then "B" give "B". An empty result can mean no
    // rows or an empty column, and fillSituations treats the two alike.
    std::string value;
    DBReader& rows = session.query(query, { { "IDSCENARIO", index } });
    while (rows.read())
        value = rows.getString(0);
    return value;
}

// Exact comparison of floats is sound here because movePanel ends a slide by assigning the target
// itself. A position that merely came close would never compare equal, and the slide would not
// end.
bool atTarget(Engine::RectTransform const& panel, glm::vec2 target)
{
    return panel.anchoredPosition == target;
}

// Half a turn about the axis facing the trainee.
void turnArrow(Engine::RectTransform* arrow)
{
    // The turn is relative to the present rotation, so each call flips the arrow and a second call
    // brings it back. It must run once for each real move, or the arrow stops agreeing with the
    // panel.
    if (!arrow)
        return;
    Engine::Transform& t = arrow->gameObject().transform();
    t.setLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)) * t.localRotation());
}

bool arrowTurned(Engine::RectTransform const* arrow)
{
    // A half turn about z is the quaternion with z = 1 and w = 0, while an unturned arrow has z =
    // 0. The sign is dropped because q and -q are the same rotation, and repeated half turns do
    // reach -1. The tolerance takes up the rounding of pi.
    return arrow && std::abs(std::abs(arrow->gameObject().transform().localRotation().z) - 1.0f) < 1e-4f;
}

}

void SimulationControllerUI::onCreate()
{
    // The overlay is a prefab and cannot name the scene's controller: it finds it.
    if (!scenarioManager) {
        // A controller already set is kept. Otherwise the first one found is taken, and with none
        // the reference stays empty, which the methods below test before each use.
        auto managers = gameObject().runtime().findObjectsOfType<Simulation::Scenario::ScenarioManager>(true);
        if (!managers.empty())
            scenarioManager = managers.front()->refAs<Simulation::Scenario::ScenarioManager>();
    }
    // The four view buttons drive the camera views, and each view change places the navigation
    // panel; the views ask as soon as they are created, so they are wired here, before them.
    if (auto* views = gameObject().runtime().findObjectOfType<CameraViewController>(true)) {
        // Each callback holds a reference and tests it when called, rather than a plain pointer,
        // so one side can go away before the other and the call then does nothing.
        auto viewsRef = views->refAs<CameraViewController>();
        changeCameraView = [viewsRef](int view) {
            if (viewsRef)
                viewsRef->ChangePosition(view);
        };
        auto self = refAs<SimulationControllerUI>();
        views->simControllerUI = [self](bool enable) {
            if (self)
                self->ShowNavInfo(enable);
        };
    }
    // The rectangles and arrows are looked up once and kept for the slides. Their resting
    // positions are not read yet; onStart does that.
    _rtInfoPanel = rectOf(navInfoPanel.get());
    _rtUpperPanel = rectOf(HUD.get());
    _infoPanelArrow = arrowOf(navInfoPanel.get(), "ExpandButton", "ArrowText");
    _upperPanelArrow = arrowOf(HUD.get(), "Expand", "ArrowText");
    if (GameManager::instance()) {
        // The labels are filled before the documents are hidden. In the other order the scan,
        // which reaches shown texts, would miss any labelled text inside them.
        changeLabels();
        show(documentationVHF, false);
        show(documentationGPS, false);
        show(documentationGeneral, false);
        show(documentationNavig, false);
        show(panelTutorials, false);
    }
    // The buttons are bound even without a GameManager, so the screen still answers in a scene run
    // on its own.
    bindButtons();
}

// The list holds pointers to this component's own reference members, so it must not outlive the
// component. A new panel with labelled texts has to be added here, or its texts are missed
// whenever it starts hidden.
std::vector<Engine::WeakRef<Engine::GameObject>*> SimulationControllerUI::labelledPanels()
{
    return { &panelHelp, &panelTutorials, &panelSituation, &panelConfirmExit, &panelScenarioExit, &panelScenarioIntro,
        &panelObjectives, &warningPanel, &panelScenarioFail, &panelScenarioApproved, &panelOptions, &loadingPanel };
}

// Shows the labelled panels, fills the texts and hides the panels again. It does not remember
// which were open, so calling it later closes any of them that is on screen. Without a GameManager
// it returns before touching a panel.
void SimulationControllerUI::changeLabels()
{
    GameManager* gm = GameManager::instance();
    if (!gm)
        return;
    // The scan reaches only shown texts: the panels are shown around it, within this frame.
    for (auto* panel : labelledPanels())
        show(*panel, true);
    Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
    // The picture is chosen by language: a code of "en" gives "Sprites/Tuto02_en", so every
    // supported language needs a sprite under that name.
    if (paneltuto02)
        paneltuto02->sprite = "Sprites/Tuto02_" + gm->language.code;
    for (auto* panel : labelledPanels())
        show(*panel, false);
}

// Ties each button to its handler by object name, so renaming a button in the overlay means
// changing it here too. The handlers look up the panels and the manager at the press, not at
// binding.
void SimulationControllerUI::bindButtons()
{
    Engine::GameObject& root = gameObject();
    bindButton(
        root, "ViewFrontButton", [this] { onClickFront(); }, kScreen);
    bindButton(
        root, "ViewGPSButton", [this] { onClickGPS(); }, kScreen);
    bindButton(
        root, "ViewVHFButton", [this] { onClickVHF(); }, kScreen);
    bindButton(
        root, "ViewBackButton", [this] { onClickBack(); }, kScreen);
    bindButton(
        root, "SituationsButton", [this] { onClickSituations(); }, kScreen);
    bindButton(
        root, "CloseSituationsButton", [this] { onClickCloseSituationsPanel(); }, kScreen);
    bindButton(
        root, "HelpButton", [this] { onClickHelp(); }, kScreen);
    bindButton(
        root, "CloseHelpButton", [this] { onClickCloseHelpPanel(); }, kScreen);
    bindButton(
        root, "TutorialGeneralButton", [this] { onClickViewTutorial(std::string(Constants::GENERAL_TUTORIAL)); }, kScreen);
    bindButton(
        root, "TutorialVHFButton", [this] { onClickViewTutorial(std::string(Constants::VHF_TUTORIAL)); }, kScreen);
    bindButton(
        root, "TutorialGPSButton", [this] { onClickViewTutorial(std::string(Constants::GPS_TUTORIAL)); }, kScreen);
    bindButton(
        root, "TutorialNavigationButton", [this] { onClickViewTutorial(std::string(Constants::NAVIGATION_TUTORIAL)); }, kScreen);
    bindButton(
        root, "BackToSimulationButton", [this] { backToSimulation(); }, kScreen);
    bindButton(
        root, "StepHelpButton", [this] { scenarioHelp(); }, kScreen);
    // Called without an argument, ShowHUD toggles and slides. The overload with a bool jumps to a
    // given place and leaves the toggle state alone, so the two are not interchangeable here.
    bindButton(
        root, "Expand", [this] { ShowHUD(); }, kScreen);
    // The navigation panel and the objectives panel each have a tab named "ExpandButton".
    if (navInfoPanel)
        bindButton(
            *navInfoPanel, "ExpandButton", [this] { ShowNavInfo(); }, kScreen);
    bindButton(
        root, "CloseSimulButton", [this] { onClickCloseSimul(); }, kScreen);
    bindButton(
        root, "CancelCloseButton", [this] { onClickCancelClose(); }, kScreen);
    bindButton(
        root, "ConfirmCloseButton", [this] { onClickBackToMainMenu(); }, kScreen);

    // The scene controller wires its own panels' buttons; leaving a running scenario starts here,
    // on the objectives panel.
    bindButton(
        root, "LeaveScenarioButton", [this] {
            if (auto* m = scenarioManager.get())
                m->panels().showPanelScenarioExit();
        },
        kScreen);
}

// Runs in a fixed order: the list is filled, the panels' open and hidden places are measured,
// m_started lets the Show methods act, and then the panels are placed. Moving a Show call above
// the measuring would leave it ignored or put off.
void SimulationControllerUI::onStart()
{
    startTime = Engine::Time::realtimeSinceStartup();
    fillSituations();

    if (_rtInfoPanel) {
        // The place the panel has now is taken as its open one, so nothing may move it before
        // this. Hidden is one panel width to the left: open at x = 10 with a width of 300 gives
        // -290. Without the "InfoPanel" child the width is 0, both places are the same and the
        // panel never slides.
        _navInfoVisiblePos = _rtInfoPanel->anchoredPosition;
        Engine::GameObject* info = navInfoPanel->directChild("InfoPanel");
        float width = rectOf(info) ? rectOf(info)->size().x : 0.0f;
        _navInfoHiddenPos = _navInfoVisiblePos - glm::vec2(width, 0.0f);
    }
    if (_rtUpperPanel) {
        // The upper bar hides upwards by its own height: open at y = 0 with a height of 80 gives
        // 80.
        _upperPanelVisiblePos = _rtUpperPanel->anchoredPosition;
        Engine::GameObject* bar = HUD->directChild("HUD");
        float height = rectOf(bar) ? rectOf(bar)->size().y : 0.0f;
        _upperPanelHiddenPos = _upperPanelVisiblePos + glm::vec2(0.0f, height);
    }
    m_started = true;
    // Puts the bar away at once without changing showingHUD. That flag therefore has to be false
    // at this point, or the first press on the tab would aim for the hidden place again.
    ShowHUD(false);
    ShowNavInfo();
    // A view change asked for before the geometry was known is placed now, the latest one.
    if (m_navRequestPending) {
        // The flag is cleared before the call, and since m_started is now set the request is
        // carried out instead of being stored again.
        m_navRequestPending = false;
        ShowNavInfo(m_navRequestEnable);
    }

    GameManager* gm = GameManager::instance();
    // The tutorial opens through the same path as its button, so navigation is switched off until
    // the trainee goes back to the simulation.
    if (gm && gm->ftvSimul) {
        onClickViewTutorial(std::string(Constants::GENERAL_TUTORIAL));
        gm->updateFirstTimeViewSimul();
    }
    // hasRatedApp is set as the panel is shown, not when the trainee answers, so it really records
    // that the question was put. All the conditions must hold, with runQty at 4 or more.
    if (gm && !gm->hasRatedApp && gm->playerHasApproved && gm->runQty >= 4) {
        gm->hasRatedApp = true;
        show(ratePanel, true);
    }
}

// Builds one row for each situation with a title, from three queries and the prefab. It is meant
// to run once per screen: clearing m_situations drops the references, not rows already standing
// under the list. A GameManager that reports no database leaves the list empty.
void SimulationControllerUI::fillSituations()
{
    m_situations.clear();
    Engine::GameObject* list = panelListSituations.get();
    if (!list)
        return;
    if (GameManager* gm = GameManager::instance(); gm && !gm->hasDatabase())
        return;
    // y is the running height of the rows placed so far. With rows 60 high they stand at 0, -60
    // and -120, and y ends at 180, the height given to the content. Skipped situations add
    // nothing, so they leave no gap.
    float y = 0.0f;
    float rowHeight = 0.0f;
    int skipped = 0;
    for (int index = 0; index < kSituationCount; ++index) {
        std::string title, summary;
        int status = 0;
        try {
            // Each query on a connection of its own, as each item is read on its own.
            {
                DBSession session(GameDBM::Instance());
                title = lastRowText(session, Constants::QUERY_SCENE_TITLE, index);
            }
            {
                DBSession session(GameDBM::Instance());
                summary = lastRowText(session, Constants::QUERY_SCENE_DESC, index);
            }
            {
                DBSession session(GameDBM::Instance());
                std::string text = lastRowText(session, Constants::QUERY_SCENE_STATUS, index);
                // Only the number 1 counts as done. An empty status quietly becomes 0, a text such
                // as "abc" becomes 0 with a warning, and 2 is read but still shown as not done.
                std::optional<int> read = Engine::parseInt(text);
                if (!read && !text.empty())
                    Engine::Log::warning("SimulationUI: situation " + std::to_string(index) + " has the status '" + text + "', not a number; it is shown as not done");
                status = read.value_or(0);
            }
        } catch (std::exception const& e) {
            // A failed read ends the whole fill instead of skipping one situation. Rows made
            // before it stay in the list.
            Engine::Log::error(std::string("SimulationUI: situation ") + std::to_string(index) + " not read from the database: " + e.what());
            return;
        }
        // A scenario this build does not ship has no title: it is left off the list rather than
        // shown as an empty row that would load nothing.
        if (title.empty()) {
            ++skipped;
            continue;
        }
        Engine::GameObject* item = nullptr;
        try {
            item = &Engine::instantiatePrefab(gameObject().runtime(), situation, list);
        } catch (std::exception const& e) {
            Engine::Log::error(std::string("SimulationUI: ") + e.what());
            return;
        }
        // The number is the database index, not the place in the list: if situation 1 has no
        // title, the second row is still "Situation2".
        item->setName("Situation" + std::to_string(index));
        Situation* s = item->getComponent<Situation>();
        if (!s) {
            Engine::Log::error("SimulationUI: " + situation + " has no Situation on its root");
            return;
        }
        // The general labels go in before the title and summary, so that a label can never
        // overwrite the texts read from the database.
        if (GameManager* gm = GameManager::instance())
            applyItemLabels(*item, gm->labels);
        s->isDone = status == 1;
        if (s->situationText)
            s->situationText->setText(title);
        if (s->description)
            s->description->setText(summary);
        show(s->check, s->isDone);
        if (s->btnScene) {
            if (auto* image = s->btnScene->gameObject().getComponent<Engine::Image>())
                image->color = s->isDone ? doneColor : notDoneColor;
            // The button carries the index, so a script can press the one it means.
            s->btnScene->gameObject().setName("SituationButton" + std::to_string(index));
            // The index is captured by value, so each button keeps its own. Both scenario fields
            // are set before the scene is loaded, so the choice is in place by the time the new
            // scene reads it.
            s->btnScene->onClick.addListener([this, index] {
                playTapSound();
                if (GameManager* gm = GameManager::instance()) {
                    gm->scenarioid = index;
                    gm->currentScenario = index;
                }
                gameObject().runtime().scenes().loadScene(Constants::SIMULATION);
            });
        }
        if (auto* rect = item->getComponent<Engine::RectTransform>()) {
            // Rows hang downwards from the top, hence the negative offset. The height is read from
            // each row, so rows of different heights would still stack without overlapping.
            rowHeight = rect->sizeDelta.y;
            rect->anchoredPosition = { rect->anchoredPosition.x, -y };
            y += rowHeight;
        }
        m_situations.push_back(item->ref());
    }
    if (auto* content = list->getComponent<Engine::RectTransform>())
        content->sizeDelta = { content->sizeDelta.x, y };
    if (skipped > 0)
        Engine::Log::info("SimulationUI: " + std::to_string(skipped) + " situations have no title in this build and are not listed");
}

// Slides a panel to a target, or puts it there at once when not animated. A panel already in place
// ends the routine before the arrow is touched, so the arrow turns only with a real move. Panel
// and arrow are plain pointers kept across frames and must outlive the slide.
Engine::Routine SimulationControllerUI::movePanel(Engine::RectTransform* panel, glm::vec2 target, Engine::RectTransform* arrow, float speed, bool animated)
{
    if (!panel || atTarget(*panel, target))
        co_return;
    _movingPanel = true;
    turnArrow(arrow);
    if (!animated) {
        // Nothing is awaited between raising and clearing the flag on this path, so no other code
        // sees it raised by an instant move.
        panel->anchoredPosition = target;
        _movingPanel = false;
        co_return;
    }
    for (;;) {
        if (atTarget(*panel, target)) {
            _movingPanel = false;
            co_return;
        }
        // Moves at constant speed along the straight line. At speed 1000 and 0.02 s a frame the
        // step is 20, so a distance of 50 goes 20, 20, and then the remaining 10 is within a step
        // and the target is assigned exactly. That prevents overshoot and lets atTarget succeed.
        // The flag drops one frame after arrival.
        glm::vec2 way = target - panel->anchoredPosition;
        float step = speed * static_cast<float>(Engine::Time::deltaTime());
        float length = std::sqrt(way.x * way.x + way.y * way.y);
        panel->anchoredPosition = length <= step ? target : panel->anchoredPosition + way * (step / length);
        co_await Engine::nextFrame();
    }
}

// Places the bar without sliding and without recording it in showingHUD. The call is dropped, not
// stored, before onStart has measured the places or while a panel slides.
void SimulationControllerUI::ShowHUD(bool show)
{
    if (_movingPanel || !m_started)
        return;
    startRoutine(movePanel(_rtUpperPanel, show ? _upperPanelVisiblePos : _upperPanelHiddenPos, _upperPanelArrow, kHUDSpeed, false));
}

void SimulationControllerUI::ShowHUD()
{
    // The moving flag is shared by both panels, so a press on either tab is ignored while one
    // slides. Returning before showingHUD flips keeps the flag in step with the bar.
    if (_movingPanel || !m_started)
        return;
    glm::vec2 target = showingHUD ? _upperPanelHiddenPos : _upperPanelVisiblePos;
    // The flag flips when the slide starts, so it tells where the bar is heading, not where it
    // stands.
    showingHUD = !showingHUD;
    startRoutine(movePanel(_rtUpperPanel, target, _upperPanelArrow, kHUDSpeed, true));
}

// The trainee's toggle for the navigation panel, working like ShowHUD() but sideways. It leaves
// the panel's contents and buttons as the current view set them.
void SimulationControllerUI::ShowNavInfo()
{
    if (_movingPanel || !m_started)
        return;
    glm::vec2 target = showingNavInfo ? _navInfoHiddenPos : _navInfoVisiblePos;
    showingNavInfo = !showingNavInfo;
    startRoutine(movePanel(_rtInfoPanel, target, _infoPanelArrow, kNavInfoSpeed, true));
}

// Called on a view change. The argument decides whether the contents and buttons are shown; where
// the panel stands still follows showingNavInfo, the trainee's last choice. It does not stop for a
// slide in progress, since a view change must not be lost. Before onStart the request is stored,
// and a later one replaces it.
void SimulationControllerUI::ShowNavInfo(bool enable)
{
    if (!m_started) {
        m_navRequestPending = true;
        m_navRequestEnable = enable;
        return;
    }
    glm::vec2 target = showingNavInfo ? _navInfoVisiblePos : _navInfoHiddenPos;
    if (!showingNavInfo && arrowTurned(_infoPanelArrow))
        turnArrow(_infoPanelArrow);
    startRoutine(movePanel(_rtInfoPanel, target, _infoPanelArrow, kNavInfoSpeed, false));
    showNavButtons(enable);
    // Without its view buttons and tab the panel would stand as a blank block that takes the
    // pointer: the plotter view hides it whole, data included (the plotter shows its own).
    if (navInfoPanel)
        if (Engine::GameObject* info = navInfoPanel->directChild("InfoPanel"))
            info->setActive(enable);
    if (auto* manager = scenarioManager.get())
        manager->panels().plotterView(!enable);
}

// A button on the panel's own object is left out, because switching that object off would take the
// whole panel with it. The search has to reach inactive objects as well, or buttons hidden by one
// call could not be shown by the next.
void SimulationControllerUI::showNavButtons(bool enable)
{
    if (!navInfoPanel)
        return;
    for (Engine::Button* button : navInfoPanel->getComponentsInChildren<Engine::Button>(true))
        if (&button->gameObject() != navInfoPanel.get())
            button->gameObject().setActive(enable);
}

// changeCameraView is set in onCreate when a CameraViewController is found. Without one, the press
// just sounds and is logged.
void SimulationControllerUI::changeView(int view)
{
    playTapSound();
    if (changeCameraView)
        changeCameraView(view);
    else
        Engine::Log::info("SimulationUI: camera view " + std::to_string(view) + " asked for; this scene has no camera views");
}

// The numbers 0 to 3 go unchanged to ChangePosition, so they must keep the order of the camera's
// own views.
void SimulationControllerUI::onClickFront() { changeView(0); }
void SimulationControllerUI::onClickGPS() { changeView(1); }
void SimulationControllerUI::onClickVHF() { changeView(2); }
void SimulationControllerUI::onClickBack() { changeView(3); }

void SimulationControllerUI::onClickSituations()
{
    playTapSound();
    // The handle is set to a fifth of the track on each opening, whatever the number of rows.
    if (scrollBarSituations)
        scrollBarSituations->setSize(0.2f);
    show(panelSituation, true);
}

void SimulationControllerUI::onClickCloseSituationsPanel()
{
    playTapSound();
    show(panelSituation, false);
}

void SimulationControllerUI::onClickHelp()
{
    playTapSound();
    show(panelHelp, true);
}

void SimulationControllerUI::onClickCloseHelpPanel()
{
    playTapSound();
    show(panelHelp, false);
}

// Navigation is switched off on opening a tutorial or the step help and on again in
// backToSimulation, so a new way out of the tutorials must also come through there. Without a
// scenario manager nothing happens.
void SimulationControllerUI::setNavigationStatus(bool status)
{
    if (auto* m = scenarioManager.get())
        m->setNavigationStatus(status);
}

// Opens one document and remembers it in _docSelect, the one backToSimulation will hide. An
// unknown name leaves the earlier choice in place, or shows no document if there was none. The
// document open before is not hidden here, so the trainee should go back before opening another.
void SimulationControllerUI::onClickViewTutorial(std::string const& tutorial)
{
    setNavigationStatus(false);
    show(panelHelp, false);
    show(panelTutorials, true);
    if (tutorial == Constants::VHF_TUTORIAL)
        _docSelect = documentationVHF;
    else if (tutorial == Constants::GPS_TUTORIAL)
        _docSelect = documentationGPS;
    else if (tutorial == Constants::GENERAL_TUTORIAL)
        _docSelect = documentationGeneral;
    else if (tutorial == Constants::NAVIGATION_TUTORIAL)
        _docSelect = documentationNavig;
    else
        Engine::Log::warning("SimulationUI: no tutorial '" + tutorial + "'; the one shown before stays");
    show(_docSelect, true);
    Engine::Analytics::customEvent("Started tutorial", { { "Tutorial", tutorial } });
}

// Help for the current step is a page of the VHF document, whatever the step. Showing comes first
// and the page turn follows in a routine, because the pages have to be laid out before they can be
// turned.
void SimulationControllerUI::scenarioHelp()
{
    if (scenarioStepHelpButton)
        if (auto* pulse = scenarioStepHelpButton->getComponent<AnimateButton>())
            pulse->wasClicked = true;
    setNavigationStatus(false);
    show(panelHelp, false);
    show(panelTutorials, true);
    _docSelect = documentationVHF;
    show(_docSelect, true);
    startRoutine("changeHelpPage", changeHelpPage());
}

Engine::Routine SimulationControllerUI::changeHelpPage()
{
    // The pages are laid out in the frame they are shown; the turn waits for it.
    co_await Engine::nextFrame();
    // The manager, scenario and step are read after the wait, so the page belongs to the step
    // current at that moment. With no step the document stays on the page it had.
    auto* manager = scenarioManager.get();
    Engine::PagedScrollList* pages = pagesOf(documentationVHF.get());
    if (!manager || !pages || !manager->scenario || !manager->scenario->currentStep)
        co_return;
    pages->goToPage(manager->scenario->currentStep->helpIndex);
}

Engine::PagedScrollList* SimulationControllerUI::pagesOf(Engine::GameObject* documentation)
{
    return documentation ? documentation->getComponentInChildren<Engine::PagedScrollList>(true) : nullptr;
}

void SimulationControllerUI::backToSimulation()
{
    playTapSound();
    setNavigationStatus(true);
    // The pages go back to the first before the document is hidden, so the next opening starts at
    // the beginning. _docSelect is not cleared, which is why describe also checks that the
    // document is active.
    if (Engine::PagedScrollList* pages = pagesOf(_docSelect.get())) {
        pages->reset();
        pages->goToPage(0);
    }
    show(_docSelect, false);
    show(panelTutorials, false);
}

// Asks for confirmation and nothing more. The simulation is left from onClickBackToMainMenu.
void SimulationControllerUI::onClickCloseSimul()
{
    playTapSound();
    show(panelConfirmExit, true);
}

void SimulationControllerUI::onClickCancelClose()
{
    playTapSound();
    show(panelConfirmExit, false);
}

void SimulationControllerUI::onClickBackToMainMenu()
{
    playTapSound();
    if (GameManager* gm = GameManager::instance())
        gm->showAdvertisement();
    // Measured in real time from onStart, so time spent in tutorials counts too: started at 12.5
    // and left at 312.5 gives 300 seconds. The event is sent before the scene that holds startTime
    // is replaced.
    double seconds = Engine::Time::realtimeSinceStartup() - startTime;
    Engine::Analytics::customEvent("Time In Simulation", { { "Seconds", seconds } });
    gameObject().runtime().scenes().loadScene(Constants::MAIN_MENU_SCENE);
}

// Runs a routine with a button locked until it ends. Without a button the routine still runs. The
// button is left interactable afterwards, even if it was not so before.
Engine::Routine SimulationControllerUI::lockBtn(Engine::Routine e, Engine::WeakRef<Engine::GameObject> b)
{
    Engine::Button* button = b ? b->getComponent<Engine::Button>() : nullptr;
    if (button)
        button->interactable = false;
    co_await e;
    // The object may have gone while the routine ran, so the reference is tested and the button
    // looked up again rather than reusing the earlier pointer.
    if (b)
        if (auto* again = b->getComponent<Engine::Button>())
            again->interactable = true;
}

// Reports the screen's state as text. A missing panel reads "false", the same as a closed one, and
// positions are rounded to whole units, so 79.6 gives "80".
void SimulationControllerUI::describe(Engine::Description& out) const
{
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    auto open = [&](Engine::WeakRef<Engine::GameObject> const& panel) { return flag(panel && panel->activeSelf()); };
    out.emplace_back("showingHUD", flag(showingHUD));
    out.emplace_back("showingNavInfo", flag(showingNavInfo));
    out.emplace_back("movingPanel", flag(_movingPanel));
    if (_rtUpperPanel)
        out.emplace_back("hudY", std::to_string(static_cast<int>(std::lround(_rtUpperPanel->anchoredPosition.y))));
    if (_rtInfoPanel)
        out.emplace_back("navInfoX", std::to_string(static_cast<int>(std::lround(_rtInfoPanel->anchoredPosition.x))));
    out.emplace_back("situations", std::to_string(m_situations.size()));
    out.emplace_back("situationsPanel", open(panelSituation));
    out.emplace_back("helpPanel", open(panelHelp));
    out.emplace_back("confirmExit", open(panelConfirmExit));
    bool tutorials = panelTutorials && panelTutorials->activeSelf();
    out.emplace_back("tutorials", flag(tutorials));
    // The tutorial's name and page appear only while a document is open, so a reader must expect
    // these entries to be absent.
    if (tutorials && _docSelect && _docSelect->activeSelf()) {
        out.emplace_back("tutorial", _docSelect->name());
        if (Engine::PagedScrollList* pages = pagesOf(_docSelect.get()))
            out.emplace_back("page", std::to_string(pages->currentPage()));
    }
}
