/*
 * Asks the trainee whether a nautical school recommended the trainer and registers the chosen
 * school with a web service. getCountries starts it: the prompt appears only once the settings
 * load and a non-empty country list arrives. From then on button clicks and drop-down changes
 * drive the panels, and each country chosen requests its schools, whose reply fills the second
 * drop-down. The current country and school are kept as members, and sending reads the school from
 * there. A "no" answer or a successful registration is stored in the local database, while
 * cancelling or a failed request stores nothing.
 */
#include "app/web/NauticSchoolPromptController.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cctype>

namespace API {

namespace {

    void setActive(Engine::WeakRef<Engine::GameObject> const& object, bool active)
    {
        // The reference is tested first, so a panel that is not there is skipped and the other
        // panels still switch.
        if (object)
            object->setActive(active);
    }

    bool shown(Engine::WeakRef<Engine::GameObject> const& object) { return object && object->activeSelf(); }

    std::string lowerCase(std::string text)
    {
        // The character is taken as unsigned char because std::tolower is undefined for negative
        // values, which a plain char can hold for non-ASCII bytes.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    // Replaces the list and selects entry 0 without notifying the listeners. The change handler
    // therefore has to be called by hand afterwards, as toSchoolSelectionScreen and
    // updateSchoolsList do.
    void fill(Engine::Dropdown& dropdown, std::vector<std::string> names)
    {
        dropdown.clearOptions();
        dropdown.addOptions(names);
        dropdown.setValueWithoutNotify(0);
        dropdown.refreshShownValue();
    }

}

void NauticSchoolPromptController::onCreate()
{
    // The drop-downs report every change of their list; the buttons come from the scene.
    if (_dropdownCountries)
        _dropdownCountries->onValueChanged.addListener([this](int) { dropdownCountriesValueChangedHandler(); });
    if (_dropdownSchools)
        _dropdownSchools->onValueChanged.addListener([this](int) { dropdownSchoolsValueChangedHandler(); });
    if (yesButton)
        yesButton->onClick.addListener([this] { toSchoolSelectionScreen(); });
    // "No" is an answer and is saved; the cancel button below passes false, so the database stays
    // as it was.
    if (noButton)
        noButton->onClick.addListener([this] { cancelPrompt(true); });
    if (cancelButton)
        cancelButton->onClick.addListener([this] { cancelPrompt(false); });
    if (sendButton)
        sendButton->onClick.addListener([this] { send(); });
    if (closeButton)
        closeButton->onClick.addListener([this] { closePrompt(); });
}

// Dereferences m_settings without a check, so it may be called only after the settings have
// loaded. getCountries, getSchools and sendToWebService test them before any request is built.
std::vector<QueryParameter> NauticSchoolPromptController::account() const
{
    return { { "username", m_settings->username }, { "password", m_settings->password } };
}

void NauticSchoolPromptController::getCountries()
{
    std::string why;
    m_settings = SchoolServiceSettings::load(why);
    if (!m_settings) {
        // A trainee without a school sees no line about it on the terminal; a configuration that
        // is refused is worth telling whoever wrote it.
        if (why == SchoolServiceSettings::kNotConfigured)
            Engine::Log::debug("school prompt: not shown: " + why);
        else
            Engine::Log::info("school prompt: not shown: " + why);
        return;
    }
    if (!rest) {
        Engine::Log::error("school prompt: no web-service client on the scene");
        return;
    }
    // The certificate file and account values are handed to the client before the first request of
    // the prompt, since the requests for schools and registration reuse the same client without
    // setting them again.
    rest->caFile = m_settings->caFile;
    rest->accountValues = { m_settings->username, m_settings->password };
    GameManager* gm = GameManager::instance();
    // Without a game manager the country names are requested in English.
    std::string code = gm ? lowerCase(gm->language.code) : std::string("en");
    auto parameters = account();
    parameters.emplace_back("langcode", code);
    rest->GET(
        Rest::buildUrl(m_settings->baseUrl, kCountryListPath, parameters),
        [this](nlohmann::ordered_json const& response, bool ok) { connectionChecked(response, ok); },
        Rest::buildUrl(m_settings->baseUrl, kCountryListPath, parameters, true));
}

// A failed request or a list without countries leaves the prompt unopened, because there would be
// nothing to choose from.
void NauticSchoolPromptController::connectionChecked(nlohmann::ordered_json const& response, bool callback)
{
    if (!callback)
        return;
    auto countries = Rest::getCountriesList(response);
    if (countries.empty())
        return;
    // Stored before the prompt opens: the selection screen fills its drop-down from this member
    // and makes no request for countries.
    CountriesList = std::move(countries);
    initPrompt();
}

void NauticSchoolPromptController::initPrompt()
{
    gameObject().setActive(true);
    setActive(recomendationPromptPanel, true);
    setActive(schoolSelectionPanel, false);
    setActive(thankYouPanel, false);
    setActive(loadingPanel, false);
}

void NauticSchoolPromptController::toSchoolSelectionScreen()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
    setActive(recomendationPromptPanel, false);
    setActive(schoolSelectionPanel, true);
    // send disables the button, so it is enabled again each time the selection screen opens.
    if (sendButton)
        sendButton->interactable = true;
    updateCountriesList();
    // Run after the list is filled, as it reads the caption of the selected entry; this requests
    // the schools of the first country without waiting for the trainee to touch the drop-down.
    dropdownCountriesValueChangedHandler();
}

void NauticSchoolPromptController::cancelPrompt(bool saveToDeBe)
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
    if (saveToDeBe)
        saveToDB();
    toThankYouScreen();
    Engine::Analytics::customEvent("No Nautical School");
}

void NauticSchoolPromptController::updateCountriesList()
{
    if (!_dropdownCountries)
        return;
    std::vector<std::string> names;
    for (auto const& c : CountriesList)
        names.push_back(c.Name);
    fill(*_dropdownCountries, std::move(names));
}

void NauticSchoolPromptController::updateSchoolsList()
{
    if (!_dropdownSchools)
        return;
    std::vector<std::string> names;
    for (auto const& s : SchoolsList)
        names.push_back(s.Name);
    fill(*_dropdownSchools, std::move(names));
    dropdownSchoolsValueChangedHandler();
}

// Finds the country by the caption shown, not by index, so of two entries with the same name the
// first is taken. The loading panel raised here is lowered on the early exits or when
// schoolsReceived runs.
void NauticSchoolPromptController::dropdownCountriesValueChangedHandler()
{
    setActive(loadingPanel, true);
    std::string caption = _dropdownCountries ? _dropdownCountries->selectedText() : std::string();
    auto it = std::find_if(CountriesList.begin(), CountriesList.end(), [&](Country const& c) { return c.Name == caption; });
    if (it != CountriesList.end())
        _currentCountry = *it;
    if (!_currentCountry) {
        setActive(loadingPanel, false);
        return;
    }
    getSchools(_currentCountry->Id);
}

void NauticSchoolPromptController::getSchools(int idCountry)
{
    if (!m_settings || !rest) {
        setActive(loadingPanel, false);
        return;
    }
    auto parameters = account();
    parameters.emplace_back("countryid", std::to_string(idCountry));
    rest->GET(
        Rest::buildUrl(m_settings->baseUrl, kSchoolListPath, parameters),
        [this](nlohmann::ordered_json const& response, bool ok) { schoolsReceived(response, ok); },
        Rest::buildUrl(m_settings->baseUrl, kSchoolListPath, parameters, true));
}

void NauticSchoolPromptController::schoolsReceived(nlohmann::ordered_json const& response, bool callback)
{
    if (callback) {
        auto schools = Rest::getSchoolsList(response);
        if (!schools.empty()) {
            SchoolsList = std::move(schools);
            updateSchoolsList();
        }
    }
    // Outside both conditions, so a failed or empty reply also lowers the loading panel.
    setActive(loadingPanel, false);
}

void NauticSchoolPromptController::dropdownSchoolsValueChangedHandler()
{
    std::string caption = _dropdownSchools ? _dropdownSchools->selectedText() : std::string();
    auto it = std::find_if(SchoolsList.begin(), SchoolsList.end(), [&](NavigationSchool const& s) { return s.Name == caption; });
    if (it != SchoolsList.end())
        _currentSchool = *it;
}

void NauticSchoolPromptController::send()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
    // A last attempt to take the school from the caption shown, for the case where no change
    // handler has set one yet.
    if (!_currentSchool)
        dropdownSchoolsValueChangedHandler();
    if (!_currentSchool) {
        // Nothing listed to choose from: there is no school to report.
        Engine::Log::warning("school prompt: no school chosen; nothing was sent");
        return;
    }
    setActive(loadingPanel, true);
    // Prevents a second click from registering the school twice while the request is under way.
    if (sendButton)
        sendButton->interactable = false;
    sendToWebService(_currentSchool->Id);
}

// Without a client or settings the trainee still reaches the closing screen, but nothing is sent
// or saved.
void NauticSchoolPromptController::sendToWebService(int id)
{
    if (!rest || !m_settings) {
        toThankYouScreen();
        return;
    }
    doSendToWS(id, *rest);
}

// Relies on sendToWebService having checked m_settings, which account() and the URLs dereference.
void NauticSchoolPromptController::doSendToWS(int id, Rest& _rest)
{
    std::string platformName = Engine::Application::platformName();
    auto parameters = account();
    parameters.emplace_back("centreID", std::to_string(id));
    parameters.emplace_back("platform", platformFor(platformName));
    parameters.emplace_back("deviceUID", Engine::Application::deviceUniqueIdentifier());
    parameters.emplace_back("appID", appIDFor(platformName));
    _rest.GET(
        Rest::buildUrl(m_settings->baseUrl, kRegisterPath, parameters),
        [this](nlohmann::ordered_json const& response, bool ok) { sentToWS(response, ok); },
        Rest::buildUrl(m_settings->baseUrl, kRegisterPath, parameters, true));
    // Records that a registration was requested, not that it succeeded; the outcome is handled in
    // sentToWS.
    Engine::Analytics::customEvent("Reg Nautical School", { { "Id centro", static_cast<long long>(id) } });
}

// Only a successful reply sets the database flag. Both outcomes end on the closing screen, so the
// trainee is not held up by a failed request.
void NauticSchoolPromptController::sentToWS(nlohmann::ordered_json const&, bool callback)
{
    if (callback)
        saveToDB();
    else
        Engine::Log::warning("school prompt: the school could not be registered; the question will be asked again");
    toThankYouScreen();
}

// True when the update reports a count above zero. The callers here ignore the result and move on
// to the closing screen either way.
bool NauticSchoolPromptController::saveToDB()
{
    DBSession session(GameDBM::Instance());
    return session.execute(Constants::QUERY_UPDATE_RECOMMENDED_BY_CENTRE, { { "VALUE", "1" } }) > 0;
}

void NauticSchoolPromptController::toThankYouScreen()
{
    setActive(recomendationPromptPanel, false);
    setActive(schoolSelectionPanel, false);
    setActive(loadingPanel, false);
    setActive(thankYouPanel, true);
}

void NauticSchoolPromptController::closePrompt()
{
    setActive(recomendationPromptPanel, false);
    setActive(schoolSelectionPanel, false);
    setActive(thankYouPanel, false);
    gameObject().setActive(false);
}

std::string NauticSchoolPromptController::platformFor(std::string_view platformName)
{
    std::string name(platformName);
    // Each search restarts at the beginning, so a word formed by an earlier removal goes too.
    // "WindowsPlayer" becomes "Windows", "OSXEditor" becomes "OSX" and "Android" stays as it is.
    for (std::string_view word : { std::string_view("Player"), std::string_view("Editor") })
        for (auto at = name.find(word); at != std::string::npos; at = name.find(word))
            name.erase(at, word.size());
    return name;
}

// Platform names must match exactly, and each is listed once, so at most one suffix is added:
// "WindowsEditor" ends in "WIN", while an unlisted name gets the bare prefix.
std::string NauticSchoolPromptController::appIDFor(std::string_view platformName)
{
    struct Suffix {
        std::string_view platform;
        std::string_view suffix;
    };
    static constexpr Suffix suffixes[] = {
        { "OSXPlayer", "MAC" },
        { "OSXEditor", "MAC" },
        { "WindowsPlayer", "WIN" },
        { "WindowsEditor", "WIN" },
        { "IPhonePlayer", "IOS" },
        { "Android", "DROID" },
    };
    std::string id = "BRIMLOW-";
    for (auto const& s : suffixes)
        if (s.platform == platformName)
            id += s.suffix;
    return id;
}

// An inactive game object counts as hidden whatever its panels say. The loading panel is not a
// screen of its own, so describe reports it separately.
std::string NauticSchoolPromptController::screen() const
{
    if (!gameObject().activeSelf())
        return "hidden";
    if (shown(thankYouPanel))
        return "thankyou";
    if (shown(schoolSelectionPanel))
        return "selection";
    if (shown(recomendationPromptPanel))
        return "question";
    return "hidden";
}

void NauticSchoolPromptController::describe(Engine::Description& out) const
{
    out.emplace_back("screen", screen());
    out.emplace_back("loading", shown(loadingPanel) ? "true" : "false");
    // The id comes before the name, so a country with Id 7 named Malta reads "7 Malta".
    out.emplace_back("country", _currentCountry ? std::to_string(_currentCountry->Id) + " " + _currentCountry->Name : std::string("none"));
    out.emplace_back("school", _currentSchool ? std::to_string(_currentSchool->Id) + " " + _currentSchool->Name : std::string("none"));
    out.emplace_back("countries", std::to_string(CountriesList.size()));
    out.emplace_back("schools", std::to_string(SchoolsList.size()));
    out.emplace_back("send", sendButton && sendButton->interactable ? "enabled" : "disabled");
}

}
