#pragma once

#include "tests/engine/ui/UiFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

// The UI fixture plus a main camera at the origin looking along +z, and a log of which object's
// PointerHandler heard what.
class PointerFixture : public UiFixture {
protected:
    PointerFixture()
        : events(Engine::EventSystem::of(runtime))
    {
        Engine::GameObject& cam = runtime.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Engine::Camera>();
    }

    // Records "NAME down", "NAME up", "NAME click", ... for the events the object takes.
    Engine::PointerHandler& listen(Engine::GameObject& o)
    {
        auto& h = o.addComponent<Engine::PointerHandler>();
        std::string name = o.name();
        auto note = [this, name](char const* what) {
            return [this, name, what](Engine::PointerEventData const& d) {
                heard.push_back(name + " " + what);
                last = d;
            };
        };
        h.onPointerDown = note("down");
        h.onPointerUp = note("up");
        h.onPointerClick = note("click");
        h.onBeginDrag = note("begin");
        h.onDrag = note("drag");
        h.onEndDrag = note("end");
        return h;
    }
    // A 3D key: a box collider 2 m wide at this point.
    Engine::GameObject& worldKey(std::string const& name, glm::vec3 at)
    {
        Engine::GameObject& o = runtime.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<Engine::BoxCollider>().size = glm::vec3(2.0f);
        return o;
    }
    void tap(int pointer, glm::vec2 at)
    {
        events.pointerDown(pointer, at);
        events.pointerUp(pointer, at);
    }

    static constexpr glm::vec2 kCentre { 640.0f, 400.0f };
    Engine::EventSystem& events;
    std::vector<std::string> heard;
    Engine::PointerEventData last;
};
