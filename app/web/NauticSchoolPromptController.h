#pragma once

#include "app/web/Country.h"
#include "app/web/Rest.h"
#include "app/web/SchoolServiceSettings.h"

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class GameObject;
}

namespace API {

// The question asked after the first splash of a launch until it is answered: did a nautical
// school recommend the trainer? The countries and their schools come from the school service;
// the chosen school is reported to it and the answer stored, so the question is not asked again.
// Without a configured service, or when the service cannot be reached or lists no country, the
// trainee never sees the prompt and nothing is stored.
class NauticSchoolPromptController final : public Engine::Component {
public:
    static constexpr char const* kCountryListPath = "/rest/licenses/getCountryList";
    static constexpr char const* kSchoolListPath = "/rest/licenses/getResellerListByCountry";
    static constexpr char const* kRegisterPath = "/rest/licenses/registerNauticalSchool";

    Engine::WeakRef<Rest> rest;
    Engine::WeakRef<Engine::GameObject> recomendationPromptPanel;
    Engine::WeakRef<Engine::GameObject> schoolSelectionPanel;
    Engine::WeakRef<Engine::GameObject> thankYouPanel;
    Engine::WeakRef<Engine::GameObject> loadingPanel;
    Engine::WeakRef<Engine::Button> sendButton;
    Engine::WeakRef<Engine::Dropdown> _dropdownCountries;
    Engine::WeakRef<Engine::Dropdown> _dropdownSchools;
    // The buttons of the question and thank-you panels.
    Engine::WeakRef<Engine::Button> yesButton;
    Engine::WeakRef<Engine::Button> noButton;
    Engine::WeakRef<Engine::Button> cancelButton;
    Engine::WeakRef<Engine::Button> closeButton;

    std::vector<Country> CountriesList;
    std::vector<NavigationSchool> SchoolsList;
    std::optional<Country> _currentCountry;
    std::optional<NavigationSchool> _currentSchool;

    std::string typeName() const override { return "NauticSchoolPromptController"; }
    void describe(Engine::Description& out) const override;

    // Asks the service for the country list; the prompt shows when it lists at least one.
    void getCountries();
    void connectionChecked(nlohmann::ordered_json const& response, bool callback);
    void initPrompt();
    void toSchoolSelectionScreen();
    void cancelPrompt(bool saveToDeBe);
    void updateCountriesList();
    void updateSchoolsList();
    void dropdownCountriesValueChangedHandler();
    void getSchools(int idCountry);
    void schoolsReceived(nlohmann::ordered_json const& response, bool callback);
    void dropdownSchoolsValueChangedHandler();
    void send();
    void sendToWebService(int id);
    void doSendToWS(int id, Rest& _rest);
    void sentToWS(nlohmann::ordered_json const& json, bool callback);
    // Stores the answer; true when it was stored.
    bool saveToDB();
    void toThankYouScreen();
    void closePrompt();

    // "BRIMLOW-" and the platform's suffix: MAC, WIN, IOS, DROID, or nothing elsewhere.
    static std::string appIDFor(std::string_view platformName);
    // The platform's name without "Player" and "Editor".
    static std::string platformFor(std::string_view platformName);

    // Which panel shows: "hidden", "question", "selection" or "thankyou".
    std::string screen() const;

protected:
    void onCreate() override;

private:
    std::vector<QueryParameter> account() const;
    std::optional<SchoolServiceSettings> m_settings;
};

}
