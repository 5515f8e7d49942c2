#pragma once

#include "engine/core/Component.h"
#include "engine/scene/TypeRegistry.h"

#include <string>
#include <vector>

// Components with one field of every kind a scene file can set, registered as the system's
// own components would be.
namespace SceneTest {

enum class Band { Low,
    Marine,
    High };

// Something that is not the first base, so reaching the component from the class moves the pointer.
struct Padding {
    virtual ~Padding() = default;
    double pad[3] { 1, 2, 3 };
};

// A plain class held by value in a list, with a reference inside.
struct Transition {
    std::string to;
    bool when { true };
    Engine::WeakRef<Engine::GameObject> showing;
};

class Panel : public Engine::Component {
public:
    std::string typeName() const override { return "Panel"; }
    std::string caption;
};

class Readout final : public Panel {
public:
    std::string typeName() const override { return "Readout"; }
    int digits { 3 };
};

class Gauge final : public Padding, public Engine::Component {
public:
    std::string typeName() const override { return "Gauge"; }

    bool lit { false };
    int count { 7 };
    float level { 0.5f };
    double exact { 0 };
    std::string label { "none" };
    glm::vec2 size { 0 };
    glm::vec3 offset { 0 };
    glm::vec4 rect { 0 };
    glm::vec4 tint { 1 };
    Band band { Band::Marine };
    Engine::WeakRef<Engine::GameObject> target;
    Engine::GameObject* rawTarget { nullptr };
    Engine::WeakRef<Panel> panel;
    Readout* readout { nullptr };
    std::vector<glm::vec4> colours;
    std::vector<Engine::WeakRef<Engine::GameObject>> targets;
    std::vector<int> steps;
    std::vector<Transition> transitions;
    Transition home;

    void setGain(float gain) { m_gain = gain < 0 ? 0 : gain; }
    float gain() const { return m_gain; }

    // Members the gauge keeps in a part of its own, set by the scene as the gauge's.
    struct Face {
        float sweep { 270 };
        std::vector<Engine::WeakRef<Engine::GameObject>> marks;
    };
    Face& face() { return m_face; }

    // What the gauge saw when its hooks ran: references are wired before onCreate.
    bool targetSetAtCreate { false };
    int creates { 0 };

protected:
    void onCreate() override
    {
        ++creates;
        targetSetAtCreate = static_cast<bool>(target);
    }

private:
    float m_gain { 1 };
    Face m_face;
};

// A component that cannot work without the object it points at.
class Dial final : public Engine::Component {
public:
    std::string typeName() const override { return "Dial"; }
    Engine::WeakRef<Engine::GameObject> needle;
    Engine::WeakRef<Engine::GameObject> glass;
};

inline void registerTestTypes(Engine::TypeRegistry& r)
{
    r.addEnum<Band>("Band", { { "Low", Band::Low }, { "Marine", Band::Marine }, { "High", Band::High } });
    r.add<Transition>("Transition").field("to", &Transition::to).field("when", &Transition::when).field("showing", &Transition::showing);
    r.add<Panel, Engine::Component>("Panel").field("caption", &Panel::caption);
    r.add<Readout, Panel>("Readout").field("digits", &Readout::digits);
    r.add<Gauge, Engine::Component>("Gauge")
        .field("lit", &Gauge::lit)
        .field("count", &Gauge::count)
        .field("level", &Gauge::level)
        .field("exact", &Gauge::exact)
        .field("label", &Gauge::label)
        .field("size", &Gauge::size)
        .field("offset", &Gauge::offset)
        .field("rect", &Gauge::rect)
        .colour("tint", &Gauge::tint)
        .field("band", &Gauge::band)
        .field("target", &Gauge::target)
        .field("rawTarget", &Gauge::rawTarget)
        .field("panel", &Gauge::panel)
        .field("readout", &Gauge::readout)
        .colour("colours", &Gauge::colours)
        .field("targets", &Gauge::targets)
        .field("steps", &Gauge::steps)
        .field("transitions", &Gauge::transitions)
        .field("home", &Gauge::home)
        .property("gain", &Gauge::setGain)
        .field("sweep", &Gauge::face, &Gauge::Face::sweep)
        .field("marks", &Gauge::face, &Gauge::Face::marks);
    r.add<Dial, Engine::Component>("Dial").field("needle", &Dial::needle).required().field("glass", &Dial::glass);
}

}
