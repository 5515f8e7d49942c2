#pragma once

#include "engine/core/Component.h"

#include <exception>
#include <string>

// The notice over the screen the trainee acted on when what they did could not be saved (a full
// disk, a database another program holds): the trainer goes on, and says so. It goes away by
// itself after a few seconds, or when pressed; a second failure replaces it.
class SaveFailedNotice final : public Engine::Component {
public:
    static constexpr double kShownSeconds = 8.0;
    static constexpr char const* kObjectName = "SaveFailedNotice";

    // What was not saved: a change the trainee made, or the pass of the exercise just played
    // (which the trainee must then play again to have it counted).
    enum class Subject {
        Change,
        ExercisePass,
    };

    // Puts the notice for `failure` over the current scene, in Spanish when `spanish`.
    static void show(std::exception const& failure, bool spanish, Subject subject = Subject::Change);
    // The same, in the trainee's language (the system's before the settings are read).
    static void tell(std::exception const& failure, Subject subject = Subject::Change);
    // What the notice says for `failure`: what was not saved, why, and what to do.
    static std::string message(std::exception const& failure, bool spanish, Subject subject = Subject::Change);

    // What the notice says, as message() gives it.
    std::string text;

    std::string typeName() const override { return "SaveFailedNotice"; }
    void describe(Engine::Description& out) const override;

protected:
    void onStart() override;

private:
    Engine::Routine hideLater();
};
