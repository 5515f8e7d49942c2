// The school question after the first splash of a launch, against the HTTPS stand-in of the
// school service: when it is asked, what it sends, what it stores.

#include "SchoolServiceStub.h"

#include "tests/app/MenuTestSupport.h"

#include "app/web/NauticSchoolPromptController.h"
#include "app/web/SchoolServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <cstdlib>

using API::NauticSchoolPromptController;
using namespace AppTest;

namespace {

constexpr char const* kCountries = R"({"a":[{"resellerId":34,"resellerName":"Spain"},{"resellerId":351,"resellerName":"Portugal"}],"n":2})";
constexpr char const* kSpanishSchools = R"({"a":[{"resellerId":7,"resellerName":"Escuela Sur"},{"resellerId":9,"resellerName":"Club de Mar"}]})";

class SchoolPrompt : public MenuLaunch {
protected:
    void SetUp() override
    {
        MenuLaunch::SetUp();
        stub = std::make_unique<SchoolServiceStub>(data.path());
        stub->expectAccount(kUser, password);
        stub->setCountries(kCountries);
        stub->setSchools(34, kSpanishSchools);
        configure(stub->baseUrl());
        m_observer = Engine::Log::addObserver(
            [](void* self, Engine::LogLevel level, std::string_view message) {
                auto* test = static_cast<SchoolPrompt*>(self);
                test->logged += std::string(message) + "\n";
                if (level >= Engine::LogLevel::Info)
                    test->loggedAtInfo += std::string(message) + "\n";
            },
            this);
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    }
    void TearDown() override
    {
        Engine::Log::removeObserver(m_observer);
        Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
        for (char const* name : { "VHF_TRAINER_SCHOOL_SERVICE_URL", "VHF_TRAINER_SCHOOL_SERVICE_USER", "VHF_TRAINER_SCHOOL_SERVICE_PASSWORD",
                 "VHF_TRAINER_SCHOOL_SERVICE_CA" })
            ::unsetenv(name);
        stub->release();
        MenuLaunch::TearDown();
        stub.reset();
    }
    void configure(std::string const& url) const
    {
        ::setenv("VHF_TRAINER_SCHOOL_SERVICE_URL", url.c_str(), 1);
        ::setenv("VHF_TRAINER_SCHOOL_SERVICE_USER", kUser, 1);
        ::setenv("VHF_TRAINER_SCHOOL_SERVICE_PASSWORD", password.c_str(), 1);
        ::setenv("VHF_TRAINER_SCHOOL_SERVICE_CA", stub->caFile().c_str(), 1);
    }
    // A launch up to the end of its splash and the country list's reply.
    void start(std::string const& before = "UPDATE User SET Language = 2")
    {
        launch(before);
        finishSplash();
        pumpWeb();
    }
    NauticSchoolPromptController& prompt() const
    {
        return *runtime->find("SchoolPrompt", true)->getComponent<NauticSchoolPromptController>();
    }
    std::vector<SchoolServiceStub::Request> requestsTo(std::string const& path) const
    {
        std::vector<SchoolServiceStub::Request> out;
        for (auto const& r : stub->requests())
            if (r.path == path)
                out.push_back(r);
        return out;
    }
    bool loading() const { return runtime->find("SchoolPrompt", true)->findChild("LoadingPanel")->activeSelf(); }

    static constexpr char const* kUser = "trainer school";
    // A password made for the test, with the characters a whole-URL escape would garble.
    std::string const password = "t&st=" + std::to_string(std::rand()) + " #?";
    std::unique_ptr<SchoolServiceStub> stub;
    std::string logged;
    // What a normal start prints on the terminal.
    std::string loggedAtInfo;

private:
    int m_observer { 0 };
};

}

TEST_F(SchoolPrompt, AfterTheSplashTheCountriesAreAskedInTheTraineesLanguageAndTheQuestionShows)
{
    launch("UPDATE User SET Language = 2");
    runner->advance(1.0);
    EXPECT_TRUE(stub->requests().empty()) << "nothing is asked before the splash ends";
    finishSplash();
    pumpWeb();
    auto asked = requestsTo(NauticSchoolPromptController::kCountryListPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].param("username"), kUser);
    EXPECT_EQ(asked[0].param("password"), password) << "the password reaches the service intact";
    EXPECT_EQ(asked[0].param("langcode"), "es");
    EXPECT_EQ(stub->wrongAccounts(), 0);
    EXPECT_EQ(prompt().screen(), "question");
    EXPECT_EQ(prompt().CountriesList.size(), 2u);
}

TEST_F(SchoolPrompt, AnEmptyListOrNoServiceShowsNothingStoresNothingAndTheNextStartAsksAgain)
{
    stub->setCountries(R"({"n":0})");
    start();
    EXPECT_EQ(prompt().screen(), "hidden");
    EXPECT_EQ(stored("RecommendedByCentre"), 0);

    // No connection at all: a port where nothing listens.
    configure("https://127.0.0.1:1");
    start();
    EXPECT_EQ(prompt().screen(), "hidden");
    EXPECT_EQ(stored("RecommendedByCentre"), 0);

    configure(stub->baseUrl());
    stub->setCountries(kCountries);
    start();
    EXPECT_EQ(prompt().screen(), "question");
    EXPECT_EQ(requestsTo(NauticSchoolPromptController::kCountryListPath).size(), 2u);
}

TEST_F(SchoolPrompt, ARegisteredSchoolIsStoredThankedAndNeverAskedAgain)
{
    start();
    click("YesButton");
    pumpWeb();
    EXPECT_EQ(prompt().screen(), "selection");
    EXPECT_FALSE(loading());
    ASSERT_TRUE(prompt()._currentCountry);
    EXPECT_EQ(prompt()._currentCountry->Id, 34);
    EXPECT_EQ(requestsTo(NauticSchoolPromptController::kSchoolListPath).at(0).param("countryid"), "34");
    prompt()._dropdownSchools->setValue(1);
    ASSERT_TRUE(prompt()._currentSchool);
    EXPECT_EQ(prompt()._currentSchool->Name, "Club de Mar");

    click("SendButton");
    EXPECT_TRUE(loading());
    EXPECT_FALSE(prompt().sendButton->interactable) << "one registration per answer";
    pumpWeb();
    EXPECT_EQ(prompt().screen(), "thankyou");
    EXPECT_FALSE(loading());
    EXPECT_EQ(stored("RecommendedByCentre"), 1);
    auto registered = requestsTo(NauticSchoolPromptController::kRegisterPath);
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].param("centreID"), "9");
    EXPECT_EQ(registered[0].param("platform"), "Linux");
    EXPECT_EQ(registered[0].param("appID"), "BRIMLOW-");
    EXPECT_EQ(registered[0].param("deviceUID"), Engine::Application::deviceUniqueIdentifier());
    auto events = analytics();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("\"Reg Nautical School\""), std::string::npos);
    EXPECT_NE(events.back().find("\"Id centro\":9"), std::string::npos) << events.back();

    click("CloseButton");
    EXPECT_EQ(prompt().screen(), "hidden");
    start("");
    EXPECT_EQ(requestsTo(NauticSchoolPromptController::kCountryListPath).size(), 1u) << "answered: never asked again";
}

TEST_F(SchoolPrompt, AFailedRegistrationThanksButStoresNothing)
{
    stub->setRegisterStatus(500);
    start();
    click("YesButton");
    pumpWeb();
    click("SendButton");
    pumpWeb();
    EXPECT_EQ(prompt().screen(), "thankyou");
    EXPECT_EQ(stored("RecommendedByCentre"), 0);
}

TEST_F(SchoolPrompt, NoSchoolStoresTheAnswerOnlyFromTheQuestion)
{
    start();
    click("NoButton");
    EXPECT_EQ(prompt().screen(), "thankyou");
    EXPECT_EQ(stored("RecommendedByCentre"), 1);
    EXPECT_NE(analytics().back().find("\"No Nautical School\""), std::string::npos);

    exec(data.path() / GameDBM::dbName, "UPDATE User SET RecommendedByCentre = 0");
    start("");
    click("YesButton");
    pumpWeb();
    click("CancelButton");
    EXPECT_EQ(prompt().screen(), "thankyou");
    EXPECT_EQ(stored("RecommendedByCentre"), 0) << "cancelling the lists answers nothing";
}

TEST_F(SchoolPrompt, ACountryWithoutSchoolsKeepsThePreviousListAndATimeoutEndsTheLoading)
{
    start();
    click("YesButton");
    pumpWeb();
    ASSERT_EQ(prompt().SchoolsList.size(), 2u);
    prompt()._dropdownCountries->setValue(1); // Portugal lists no school
    pumpWeb();
    EXPECT_EQ(prompt()._currentCountry->Id, 351);
    EXPECT_EQ(prompt().SchoolsList.size(), 2u);
    EXPECT_FALSE(loading());

    // The service stops answering: the loading panel goes when the request times out.
    stub->hold(NauticSchoolPromptController::kSchoolListPath);
    prompt()._dropdownCountries->setValue(0);
    runner->advance(5);
    EXPECT_TRUE(loading());
    runner->advance(16);
    EXPECT_FALSE(loading());
    EXPECT_EQ(prompt().screen(), "selection");
    EXPECT_EQ(prompt().SchoolsList.size(), 2u);
}

TEST_F(SchoolPrompt, ThePasswordAppearsInNoLogLine)
{
    start();
    click("YesButton");
    pumpWeb();
    click("SendButton");
    pumpWeb();
    configure("https://127.0.0.1:1");
    start("UPDATE User SET RecommendedByCentre = 0");
    ASSERT_NE(logged.find("password=***"), std::string::npos) << "requests are logged, masked";
    EXPECT_EQ(logged.find(password), std::string::npos);
    EXPECT_EQ(logged.find(API::Rest::percentEncode(password)), std::string::npos);
    for (auto const& event : analytics())
        EXPECT_EQ(event.find(API::Rest::percentEncode(password)), std::string::npos);
}

TEST_F(SchoolPrompt, AnHttpServiceIsRefusedAndNeverAsked)
{
    configure("http://127.0.0.1:1");
    start();
    EXPECT_EQ(prompt().screen(), "hidden");
    EXPECT_NE(loggedAtInfo.find("must start with https://"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("HTTP GET"), std::string::npos);
}

TEST_F(SchoolPrompt, NoServiceConfiguredIsNoLineOnTheTerminal)
{
    for (char const* name : { "VHF_TRAINER_SCHOOL_SERVICE_URL", "VHF_TRAINER_SCHOOL_SERVICE_USER", "VHF_TRAINER_SCHOOL_SERVICE_PASSWORD",
             "VHF_TRAINER_SCHOOL_SERVICE_CA" })
        ::unsetenv(name);
    start();
    EXPECT_EQ(prompt().screen(), "hidden");
    EXPECT_NE(logged.find(API::SchoolServiceSettings::kNotConfigured), std::string::npos) << "the log file still says why";
    EXPECT_EQ(loggedAtInfo.find("school prompt"), std::string::npos) << loggedAtInfo;
}

TEST(NauticSchoolPromptController, TheApplicationIdAndPlatformFollowThePlatformName)
{
    struct Case {
        char const* platform;
        char const* appID;
        char const* platformParameter;
    } const cases[] = {
        { "Linux", "BRIMLOW-", "Linux" },
        { "OSXPlayer", "BRIMLOW-MAC", "OSX" },
        { "OSXEditor", "BRIMLOW-MAC", "OSX" },
        { "WindowsPlayer", "BRIMLOW-WIN", "Windows" },
        { "WindowsEditor", "BRIMLOW-WIN", "Windows" },
        { "IPhonePlayer", "BRIMLOW-IOS", "IPhone" },
        { "Android", "BRIMLOW-DROID", "Android" },
        { "WebGLPlayer", "BRIMLOW-", "WebGL" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.platform);
        EXPECT_EQ(NauticSchoolPromptController::appIDFor(c.platform), c.appID);
        EXPECT_EQ(NauticSchoolPromptController::platformFor(c.platform), c.platformParameter);
    }
    EXPECT_EQ(NauticSchoolPromptController::appIDFor(Engine::Application::platformName()), "BRIMLOW-");
}
