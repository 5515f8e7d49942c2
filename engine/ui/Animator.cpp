/*
 * Runs a small state machine on boolean flags and shows its state through the object's transform.
 * Setting a flag looks for a matching transition, entering a state records the time, and the pose
 * is then applied relative to the scale and rotation saved at creation.
 */
#include "engine/ui/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void Animator::describe(Description& out) const
{
    out.emplace_back("state", currentState());
    for (auto const& [name, value] : m_flags)
        out.emplace_back(name, value ? "true" : "false");
}

bool Animator::getBool(std::string const& name) const
{
    auto it = m_flags.find(name);
    return it != m_flags.end() && it->second;
}

void Animator::setBool(std::string const& name, bool value)
{
    m_flags[name] = value;
    std::string const& now = currentState();
    for (auto const& t : transitions) {
        if (t.parameter != name || t.when != value)
            continue;
        if (!t.from.empty() && t.from != now)
            continue;
        // A transition to the current state still ends the search but does not re-enter it, so the
        // state's time runs on.
        if (t.to != now)
            enter(t.to);
        // Going on would also be wrong because `now` may refer to m_state, which enter has just
        // overwritten.
        return;
    }
}

void Animator::play(std::string const& stateName) { enter(stateName); }

std::string const& Animator::currentState() const
{
    static std::string const none;
    if (m_entered)
        return m_state;
    return states.empty() ? none : states.front();
}

double Animator::stateTime() const { return Time::time() - m_enteredAt; }

void Animator::onCreate()
{
    auto const& t = gameObject().transform();
    m_restScale = t.localScale();
    m_restRotation = t.localRotation();
    m_restKnown = true;
    applyPose();
}

void Animator::enter(std::string const& state)
{
    m_state = state;
    m_entered = true;
    m_enteredAt = Time::time();
    applyPose();
}

void Animator::applyPose()
{
    // A state entered before creation is only remembered; onCreate applies its pose once the rest
    // values are known.
    if (!m_restKnown)
        return;
    auto& t = gameObject().transform();
    std::string const& now = currentState();
    for (auto const& pose : poses) {
        if (pose.state != now)
            continue;
        // Starts from the rest scale, not the present one, so poses never build up: rest 2 with
        // pose 0.5 gives 1 however often it is applied.
        t.setLocalScale(m_restScale * pose.scale);
        t.setLocalRotation(m_restRotation * glm::angleAxis(glm::radians(pose.rotation), glm::vec3(0, 0, 1)));
        return;
    }
    t.setLocalScale(m_restScale);
    t.setLocalRotation(m_restRotation);
}

}
