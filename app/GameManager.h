#pragma once

#include "app/Language.h"
#include "app/Quality.h"

#include "engine/core/Component.h"
#include "engine/ui/Labels.h"

#include <memory>
#include <string>

namespace Engine {
class AudioSource;
class GameObject;
}

// The trainer's application-wide state: one per process, made with the main menu and kept across
// every later scene. At creation it opens the database (copying or upgrading it), reads the
// language, the settings row, the graphics quality and the label texts, and counts the launch.
class GameManager final : public Engine::Component {
public:
    // The database version this build expects; the shipped database reports the same. It is set in
    // app/CMakeLists.txt (VHF_DATABASE_VERSION) and defined in GameManager.cpp alone.
    static int const kExpectedDatabaseVersion;
    // The advertising publisher of this build.
    static constexpr char const* kAdvertisingPublisherId = "vhf-dsc-trainer-desktop";

    // The single instance. When none is stored yet it looks for one among the scene's objects,
    // keeps it across scene loads and stores it; null when the scene has none.
    static GameManager* instance();

    GameManager();
    ~GameManager() override;
    GameManager(GameManager const&) = delete;
    GameManager& operator=(GameManager const&) = delete;

    // The object's own audio source: the tap sound of every button.
    Engine::AudioSource* audio { nullptr };
    // The scenario to load the next time "Simulation" loads; -1 runs free practice.
    int scenarioid { -1 };
    // The scenario last chosen, kept for a retry.
    int currentScenario { -1 };
    // The database version this build expects (set on the scene object).
    int versionToCheck { kExpectedDatabaseVersion };
    // Label key to label text, in the current language.
    Engine::LabelMap labels;
    Language language;
    std::unique_ptr<Quality> quality;
    bool ftvSimul { false };
    bool RecommendedByCentre { false };
    bool showSplash { true };
    bool hasRatedApp { false };
    bool playerHasApproved { false };
    int runQty { 0 };
    bool changedLang { false };
    // Why the trainer's state could not be loaded at start-up, with what the trainee can do;
    // empty when all went well. It is shown over the screen and written to the log.
    std::string startupProblem;
    // The same in Spanish, for a Spanish desktop (empty when there is none: the screen then marks
    // the English text as such).
    std::string startupProblemEs;
    // The start-up problem is another trainer holding the data folder.
    bool alreadyRunning { false };
    // False when the start-up problem above left the trainer without its database: screens then
    // read nothing from it (the problem screen says why).
    bool hasDatabase() const { return startupProblem.empty(); }

    // The advertisement counter: counts one occasion and returns the new value (1 at the first
    // read of a launch).
    int adsShowed();
    // One advertisement occasion: an interstitial when the count is not a multiple of 3,
    // otherwise a rewarded advertisement when one is ready (and nothing when none is).
    void showAdvertisement();

    // The start-up steps.
    void loadSettings();
    void updateRunQty();
    // Replaces the labels with those of the language stored in the database.
    void LoadLabels();
    // The label's text, or empty when there is no such label.
    std::string label(std::string_view key) const;

    // Makes `lang` the current language and stores it.
    void setLanguage(int lang);
    // Stores the language, reloads the labels and reloads the main menu in it.
    void changeLanguage(int lang);
    // Applies a graphics level; true only when it changed and was stored.
    bool setQuality(int setting);
    void updateHasRatedApp();
    void updateFirstTimeViewSimul();
    // Plays the tap sound from its start.
    void playTap();
    // Removes the given scene object.
    void DestroyController(Engine::GameObject& controller);

    std::string typeName() const override { return "GameManager"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    // Puts the start-up problem over everything on the screen.
    void showStartupProblem();

    int m_adsShowed { 0 };
    // How many exist in the process: with none, a scene opened on its own needs no walk to know
    // it has none (its panels and the scenario ask many times a run, and its objects change).
    static inline int s_live = 0;
};
