/*
 * Fills a type registry with the components that scene files can name, together with the fields
 * those files can set. Each entry ties a type name to a C++ class derived from Engine::Component,
 * and each chained call ties a field name to a member pointer. The strings are the scene files'
 * side of the link and the pointers the code's side, so a member can be renamed freely while its
 * string stays the same.
 */
#include "app/AppSceneTypes.h"

#include "app/AnimateVHFCin.h"
#include "app/Configuration.h"
#include "app/FPSDisplay.h"
#include "app/GameManager.h"
#include "app/HideOnPointerClick.h"
#include "app/MainMenuController.h"
#include "app/Marker.h"
#include "app/PagedListMarkers.h"
#include "app/RateApp.h"
#include "app/Splash.h"
#include "app/web/NauticSchoolPromptController.h"
#include "app/web/Rest.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

void registerAppSceneTypes(Engine::TypeRegistry& r)
{
    // The same field is set from code in ensureApplicationState, for a manager that comes from no
    // scene file.
    r.add<GameManager, Engine::Component>("GameManager").field("versionToCheck", &GameManager::versionToCheck);
    // Registered without fields: a scene can hold this component, but this table offers nothing to
    // set on it. The same goes for Configuration.
    r.add<FPSDisplay, Engine::Component>("FPSDisplay");
    r.add<Configuration, Engine::Component>("Configuration");

    r.add<API::Rest, Engine::Component>("Rest").field("timeoutSeconds", &API::Rest::timeoutSeconds);
    // The type name leaves out the API namespace, so it must stay unique among all the names in
    // the registry.
    r.add<API::NauticSchoolPromptController, Engine::Component>("NauticSchoolPromptController")
        .field("rest", &API::NauticSchoolPromptController::rest)
        .field("recomendationPromptPanel", &API::NauticSchoolPromptController::recomendationPromptPanel)
        .field("schoolSelectionPanel", &API::NauticSchoolPromptController::schoolSelectionPanel)
        .field("thankYouPanel", &API::NauticSchoolPromptController::thankYouPanel)
        .field("loadingPanel", &API::NauticSchoolPromptController::loadingPanel)
        .field("sendButton", &API::NauticSchoolPromptController::sendButton)
        .field("_dropdownCountries", &API::NauticSchoolPromptController::_dropdownCountries)
        .field("_dropdownSchools", &API::NauticSchoolPromptController::_dropdownSchools)
        .field("yesButton", &API::NauticSchoolPromptController::yesButton)
        .field("noButton", &API::NauticSchoolPromptController::noButton)
        .field("cancelButton", &API::NauticSchoolPromptController::cancelButton)
        .field("closeButton", &API::NauticSchoolPromptController::closeButton);

    r.add<MainMenuController, Engine::Component>("MainMenuController")
        .field("panelInfo", &MainMenuController::panelInfo)
        .field("panelConf", &MainMenuController::panelConf)
        .field("panelLanguage", &MainMenuController::panelLanguage)
        .field("configPanel", &MainMenuController::configPanel)
        .field("nauticSchoolController", &MainMenuController::nauticSchoolController)
        .field("versiontxt", &MainMenuController::versiontxt)
        .field("panelLoading", &MainMenuController::panelLoading)
        .field("topicPanel", &MainMenuController::topicPanel);
    r.add<Splash, Engine::Component>("Splash").field("time", &Splash::time).field("duration", &Splash::duration);
    r.add<HideOnPointerClick, Engine::Component>("HideOnPointerClick").field("panelCredits", &HideOnPointerClick::panelCredits);
    // Gives scene files names in place of numbers for the condition field. The four names are the
    // ones conditionName returns; a new condition needs an entry here and a case there.
    r.addEnum<AnimateVHFCin::Conditions>("AnimateVHFCinConditions",
        { { "Point", AnimateVHFCin::Conditions::Point }, { "Knock", AnimateVHFCin::Conditions::Knock },
            { "Attention", AnimateVHFCin::Conditions::Attention }, { "Show", AnimateVHFCin::Conditions::Show } });
    // Only the public settings are listed. The started flag, the height threshold and the audio
    // source are worked out at run time and have no field name.
    r.add<AnimateVHFCin, Engine::Component>("AnimateVHFCin")
        .field("condition", &AnimateVHFCin::condition)
        .field("initPlayScreenPercent", &AnimateVHFCin::initPlayScreenPercent)
        .field("jumpSound", &AnimateVHFCin::jumpSound)
        .field("knockSound", &AnimateVHFCin::knockSound)
        .field("pointSound", &AnimateVHFCin::pointSound)
        .field("blinkSound", &AnimateVHFCin::blinkSound);
    r.add<RateApp, Engine::Component>("RateApp")
        .field("questionpanel", &RateApp::questionpanel)
        .field("thankYouPanel", &RateApp::thankYouPanel)
        .field("storeButton", &RateApp::storeButton)
        .field("emailButton", &RateApp::emailButton)
        .field("declineButton", &RateApp::declineButton);
    // The page markers of any paged list: the learning home's chapters, the simulator's help pages.
    r.add<Marker, Engine::Component>("Marker")
        .field("number", &Marker::number)
        .colour("activeColor", &Marker::activeColor)
        .colour("unactiveColor", &Marker::unactiveColor)
        .colour("textActiveColor", &Marker::textActiveColor)
        .colour("textUnactiveColor", &Marker::textUnactiveColor);
    // The prefab and its container are given by the scene, so the look of the markers can change
    // without touching the code.
    r.add<PagedListMarkers, Engine::Component>("PagedListMarkers")
        .field("markerPrefab", &PagedListMarkers::markerPrefab)
        .field("markersContainer", &PagedListMarkers::markersContainer);
}
