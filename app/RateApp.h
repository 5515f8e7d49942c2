#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {
class Button;
}

class GameManager;

// The panel that asks the trainee to rate the trainer: open the store page, write a feedback
// e-mail, or decline. Whatever the choice, the rated flag is stored, the panel thanks the trainee
// for 3 seconds and hides itself; the stored flag keeps it from coming back.
class RateApp final : public Engine::Component {
public:
    Engine::WeakRef<Engine::GameObject> questionpanel;
    Engine::WeakRef<Engine::GameObject> thankYouPanel;
    Engine::WeakRef<Engine::Button> storeButton;
    Engine::WeakRef<Engine::Button> emailButton;
    Engine::WeakRef<Engine::Button> declineButton;

    // The store page and the feedback address (settings shared by every prompt).
    static inline std::string googlePlayStoreURL = "https://vhf-dsc-trainer.example/rate";
    static inline std::string emailAddress = "feedback@vhf-dsc-trainer.example";
    static inline std::string emailSubject;
    static inline std::string emailBody;

    bool rated { false };

    std::string typeName() const override { return "RateApp"; }
    void describe(Engine::Description& out) const override;

    void GoToStore();
    void SendEmail();
    void CloseRatePanel();

    // The rules of when the prompt is offered: on the simulation screen when the trainee has not
    // rated, passed a scenario in this launch and launched the trainer more than 3 times; on the
    // grade screen when not rated, the grade is 1 and the launches are at least 4.
    static bool offeredOnSimulation(GameManager const& gm);
    static bool offeredOnGrade(GameManager const& gm, int grade);
    // Shows the prompt, which marks the trainer rated in memory (the prompt stores it on closing).
    static void offer(RateApp& prompt);

    // Letters, digits and "-._~" stay; a space is %20 (not "+"), every other byte %XX.
    static std::string escapeURL(std::string const& text);
    // "mailto:" + address + "?subject=" + subject + "&body=" + body, each already escaped.
    static std::string mailtoAddress();

protected:
    void onEnable() override;

private:
    Engine::Routine close();
    bool m_prepared { false };
};
