/*
 * Runs the rating prompt from its offer to its hiding. The two offer rules read GameManager's flag
 * and launch count; offer() sets that flag and activates the object, and onEnable() wires the
 * buttons once and shows the question. Each button ends in CloseRatePanel(), which reads rated to
 * tell a choice from a refusal, so the store and e-mail handlers set it first. A routine then
 * takes the thanks away.
 */
#include "app/RateApp.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/web/Rest.h"

#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Labels.h"

namespace {

void setActive(Engine::WeakRef<Engine::GameObject> const& object, bool active)
{
    if (object)
        object->setActive(active);
}

}

std::string RateApp::escapeURL(std::string const& text) { return API::Rest::percentEncode(text); }

// Only the address is escaped here, so its "@" becomes %40; onEnable() has already escaped the
// subject and body, and escaping them again would turn each %20 into %2520.
std::string RateApp::mailtoAddress() { return "mailto:" + escapeURL(emailAddress) + "?subject=" + emailSubject + "&body=" + emailBody; }

// The third launch still gives false and the fourth gives true.
bool RateApp::offeredOnSimulation(GameManager const& gm) { return !gm.hasRatedApp && gm.playerHasApproved && gm.runQty > 3; }

bool RateApp::offeredOnGrade(GameManager const& gm, int grade)
{
    return !gm.hasRatedApp && grade == 1 && gm.runQty >= Constants::RATE_APP_QUANTITY;
}

// The flag is set before the panel opens, so both offer rules answer false from here on, even
// while the question is unanswered.
void RateApp::offer(RateApp& prompt)
{
    if (GameManager* gm = GameManager::instance())
        gm->hasRatedApp = true;
    prompt.gameObject().setActive(true);
}

void RateApp::onEnable()
{
    // The object can be enabled more than once; a second round of listeners would make one press
    // act twice.
    if (!m_prepared) {
        m_prepared = true;
        if (storeButton)
            storeButton->onClick.addListener([this] { GoToStore(); });
        if (emailButton)
            emailButton->onClick.addListener([this] { SendEmail(); });
        if (declineButton)
            declineButton->onClick.addListener([this] { CloseRatePanel(); });
        if (GameManager* gm = GameManager::instance()) {
            Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
            emailSubject = escapeURL(gm->label(Constants::lblRateEmailSubject));
            emailBody = escapeURL(gm->label(Constants::lblRateEmailContent));
        }
    }
    // Reset on each showing, or an earlier choice would hide a refusal from the analytics.
    rated = false;
    setActive(questionpanel, true);
    setActive(thankYouPanel, false);
}

void RateApp::GoToStore()
{
    Engine::Application::openURL(googlePlayStoreURL);
    Engine::Analytics::customEvent("App Rate", { { "Elección", std::string("Store") } });
    rated = true;
    CloseRatePanel();
}

void RateApp::SendEmail()
{
    Engine::Analytics::customEvent("App Rate", { { "Elección", std::string("Email") } });
    rated = true;
    Engine::Application::openURL(mailtoAddress());
    CloseRatePanel();
}

void RateApp::CloseRatePanel()
{
    if (!rated)
        Engine::Analytics::customEvent("App Rate", { { "Elección", std::string("No lo realizó") } });
    if (GameManager* gm = GameManager::instance()) {
        gm->playTap();
        gm->updateHasRatedApp();
    }
    setActive(questionpanel, false);
    setActive(thankYouPanel, true);
    startRoutine("close", close());
}

// Waits three times one second, then switches off the thanks panel before the whole object, so the
// next showing starts from the question.
Engine::Routine RateApp::close()
{
    for (int second = 0; second < 3; ++second)
        co_await Engine::seconds(1.0);
    setActive(thankYouPanel, false);
    gameObject().setActive(false);
}

void RateApp::describe(Engine::Description& out) const
{
    std::string screen = "hidden";
    if (gameObject().activeInHierarchy())
        screen = thankYouPanel && thankYouPanel->activeSelf() ? "thankyou" : (questionpanel && questionpanel->activeSelf() ? "question" : "none");
    out.emplace_back("screen", screen);
    out.emplace_back("rated", rated ? "true" : "false");
    GameManager* gm = GameManager::instance();
    out.emplace_back("hasRatedApp", gm && gm->hasRatedApp ? "true" : "false");
}
