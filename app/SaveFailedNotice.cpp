/*
 * Turns an exception into a strip of text over the current scene. tell() picks the language and
 * hands over to show(), which removes an earlier notice found by its object name, takes the
 * wording from message() and builds the canvas, button and label in code. The notice ends by a
 * press or by the timer that onStart() starts, whichever comes first, and both destroy the root
 * object.
 */
#include "app/SaveFailedNotice.h"

#include "app/GameManager.h"
#include "app/db/GameDBM.h"

#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Joins what was lost, the cause and the advice. A busy database after an exercise pass gives, in
// English, "Your pass was not saved: another program is using the database. Close it and play the
// exercise again."
std::string SaveFailedNotice::message(std::exception const& failure, bool spanish, Subject subject)
{
    std::string const reason = failure.what();
    bool const pass = subject == Subject::ExercisePass;
    std::string const what = pass ? (spanish ? "No se ha guardado que has superado la situación" : "Your pass was not saved")
                                  : (spanish ? "El cambio no se ha guardado" : "The change was not saved");
    std::string const again = pass ? (spanish ? "vuelve a hacerla." : "play the exercise again.")
                                   : (spanish ? "vuelve a intentarlo." : "try again.");
    // A damaged database has no wording of its own and takes the default branch, which quotes the
    // exception's text and leaves out the advice. The Spanish version warns that the quoted reason
    // is in English.
    switch (GameDBM::causeOf(failure)) {
    case GameDBM::FailureCause::DiskFull:
        return what + (spanish ? ": el disco está lleno. Libera espacio en él y " : ": the disk is full. Free some space on it and ") + again;
    case GameDBM::FailureCause::Busy:
        return what + (spanish ? ": otro programa está usando la base de datos. Ciérralo y " : ": another program is using the database. Close it and ") + again;
    default:
        return spanish ? what + ". Motivo (en inglés): " + reason + "." : what + ": " + reason + ".";
    }
}

void SaveFailedNotice::tell(std::exception const& failure, Subject subject)
{
    // Without a GameManager there are no settings to read, so the system language decides; a
    // language other than Spanish gives the English text.
    GameManager* gm = GameManager::instance();
    bool const spanish = gm ? gm->language.language == static_cast<int>(Language::LanguageSettings::Spanish)
                            : Engine::Application::systemLanguage() == Engine::SystemLanguage::Spanish;
    show(failure, spanish, subject);
}

void SaveFailedNotice::show(std::exception const& failure, bool spanish, Subject subject)
{
    // With no runtime there is no scene to draw on, so the failure goes unshown instead of raising
    // a second error.
    if (!Engine::Runtime::exists())
        return;
    Engine::Runtime& runtime = Engine::Runtime::current();
    if (Engine::GameObject* earlier = runtime.find(kObjectName))
        runtime.destroy(*earlier);
    // A scene object: a scene load takes it away with the screen it was about.
    Engine::GameObject& object = runtime.createObject(kObjectName);
    auto& rect = object.addComponent<Engine::RectTransform>();
    rect.anchorMin = { 0, 0 };
    rect.anchorMax = { 1, 1 };
    rect.sizeDelta = { 0, 0 };
    object.addComponent<Engine::Canvas>().sortingOrder = 900; // over the screens, under the start-up problem
    auto& notice = object.addComponent<SaveFailedNotice>();
    // Kept on the component as well as in the label, so describe() can report it without searching
    // the children.
    notice.text = message(failure, spanish, subject);

    Engine::GameObject& strip = object.createChild("Strip");
    auto& stripRect = strip.addComponent<Engine::RectTransform>();
    stripRect.anchorMin = { 0.5f, 1.0f };
    stripRect.anchorMax = { 0.5f, 1.0f };
    stripRect.pivot = { 0.5f, 1.0f };
    stripRect.anchoredPosition = { 0, -16 };
    stripRect.sizeDelta = { 980, 84 };
    strip.addComponent<Engine::Image>().color = { 0.55f, 0.12f, 0.1f, 0.95f };
    // Pressed, it goes: the trainee has read it.
    Engine::WeakRef<Engine::GameObject> self = object.ref();
    // The listener holds a weak reference because the object may already be gone, by the timer, a
    // newer notice or a scene load.
    strip.addComponent<Engine::Button>().onClick.addListener([self] {
        if (Engine::GameObject* shown = self.get(); shown && !shown->isDestroyed())
            shown->runtime().destroy(*shown);
    });
    Engine::GameObject& label = strip.createChild("Message");
    auto& labelRect = label.addComponent<Engine::RectTransform>();
    labelRect.anchorMin = { 0, 0 };
    labelRect.anchorMax = { 1, 1 };
    // The anchors stretch the label over the strip, so negative sizes are margins: 980 by 84
    // leaves 948 by 72 for the text.
    labelRect.sizeDelta = { -32, -12 };
    auto& t = label.addComponent<Engine::Text>();
    t.text = notice.text;
    t.fontSize = 20;
    t.alignment = Engine::Alignment::MiddleCenter;
    t.color = { 1, 1, 1, 1 };
    // The text can contain an exception's own words, which must appear as they are and not be read
    // as markup.
    t.richText = false;
    // The label covers most of the strip; as a raycast target it would take the presses meant for
    // the button beneath.
    t.raycastTarget = false;
}

void SaveFailedNotice::describe(Engine::Description& out) const { out.emplace_back("text", text); }

void SaveFailedNotice::onStart() { startRoutine("hideLater", hideLater()); }

Engine::Routine SaveFailedNotice::hideLater()
{
    co_await Engine::realSeconds(kShownSeconds);
    gameObject().runtime().destroy(gameObject());
}
