#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// A state change driven by a boolean flag: from `from` (any state when empty) to `to` when the
// flag `parameter` has the value `when`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    bool when { true };
};

// How the object looks while a state is current, relative to how it stood when it was created:
// its scale multiplied, and turned about its z axis by `rotation` degrees (a key sinking in, a
// cover lifting).
struct AnimatorPose {
    std::string state;
    glm::vec3 scale { 1.0f };
    float rotation { 0.0f };
};

// Named animation states and the boolean flags that move between them: a radio key's "Pressed"
// flag, the distress cover's "Opened", the countdown's "TimerEnd" state. The front end draws the
// current state (how long it has run is stateTime()); a state with a pose in `poses` also sets the
// object's transform, and a state without one puts the object back as it was created.
//
// The first of `states` is where the animator starts. After every flag change the transitions are
// checked in order and the first that applies is taken (at most one per change).
class Animator final : public Component {
public:
    std::string typeName() const override { return "Animator"; }
    void describe(Description& out) const override;

    std::vector<std::string> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorPose> poses;

    // An unknown flag reads false.
    bool getBool(std::string const& name) const;
    void setBool(std::string const& name, bool value);
    // Enters the named state at once (it need not be listed).
    void play(std::string const& stateName);
    std::string const& currentState() const;
    // Game seconds since the current state was entered.
    double stateTime() const;
    std::map<std::string, bool> const& flags() const { return m_flags; }

protected:
    void onCreate() override;

private:
    void enter(std::string const& state);
    void applyPose();

    std::map<std::string, bool> m_flags;
    std::string m_state;
    bool m_entered { false };
    double m_enteredAt { 0.0 };
    bool m_restKnown { false };
    glm::vec3 m_restScale { 1.0f };
    glm::quat m_restRotation { 1.0f, 0.0f, 0.0f, 0.0f };
};

}
