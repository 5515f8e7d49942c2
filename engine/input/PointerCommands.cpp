/*
 * Adds script commands that work as pointers on scene objects by turning each into EventSystem
 * calls. The pressing commands share one PointerScript, which remembers the names held down and
 * whether the script's mouse is down. A press by name works out the object's screen point,
 * raycasts there to see what lies on top, then goes through normal routing or straight to the
 * object; its entry stays until a release of the same name. The mouse commands skip names and
 * convert a window pixel instead. Wheel turns and printing leave the shared state alone.
 */
#include "engine/input/PointerCommands.h"

#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <sstream>

namespace Engine {

namespace {

    // Pointer positions and drags, in pixels: well past any screen, and within what a float holds
    // to the pixel.
    constexpr double kMaxPixels = 1000000.0;
    // Wheel turns, in notches: far more than any page needs, still small enough to multiply safely.
    constexpr double kMaxNotches = 10000.0;

    // Presses by name count their pointer ids up from here, clear of kScriptMouse, so a named
    // press and the mouse can be held together.
    constexpr int kFirstScriptPointer = 1000;
    // The `pointer` command's mouse, apart from the pointers that press objects by name.
    constexpr int kScriptMouse = 999;
    constexpr int kDragSteps = 5;

    // Both edges count as inside: with a screen 800 wide, x = 0 and x = 800 pass and 801 does not.
    bool onScreen(glm::vec2 p)
    {
        glm::vec2 size = Canvas::screenSize();
        return p.x >= 0.0f && p.y >= 0.0f && p.x <= size.x && p.y <= size.y;
    }

    // Walks up from each side in turn, because a raycast may land on a child of the named object
    // (a label on a button) or on one of its parents; neither counts as covering it. An object is
    // related to itself, but siblings are not related.
    bool related(GameObject const* a, GameObject const* b)
    {
        for (GameObject const* o = a; o; o = o->parent())
            if (o == b)
                return true;
        for (GameObject const* o = b; o; o = o->parent())
            if (o == a)
                return true;
        return false;
    }

    // Keeps a text on one output line. Backslashes are doubled so that a real line break, printed
    // as \n, differs from a backslash and an n in the text, printed as \\n.
    std::string escaped(std::string const& text)
    {
        std::string out;
        for (char c : text) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\\')
                out += "\\\\";
            else
                out += c;
        }
        return out;
    }

    struct Held {
        int pointerId { 0 };
        // True when the press went to the object itself instead of through a raycast; release has
        // to take the same way.
        bool direct { false };
        // Where the pointer is now: moveBy advances it, so the release comes where the drag ended.
        glm::vec2 position { 0.0f };
        // Weak, because the object may be gone by the time it is released.
        WeakRef<GameObject> object;
    };

    struct PointerScript {
        // Keyed by the name as the script wrote it, so the release must use the same one.
        std::map<std::string, Held> held;
        int nextPointer { kFirstScriptPointer };
        bool mouseDown { false };

        // The mouse at a window pixel, routed as the window routes it.
        void mouse(ScriptDriver::Context& ctx, std::string const& action, glm::vec2 windowPixel)
        {
            EventSystem& events = EventSystem::of(ctx.runtime);
            glm::vec2 point = Canvas::screenPointFromWindowPixel(windowPixel);
            if (action == "down") {
                if (mouseDown)
                    throw ScriptError("pointer: the pointer is already down");
                mouseDown = true;
                events.pointerDown(kScriptMouse, point);
                // Read back after the press, since the routing picks the object. Null, when
                // nothing was hit or the object no longer exists, prints as "nothing".
                GameObject* pressed = events.pressedObject(kScriptMouse);
                ctx.out << "pointer down on " << (pressed ? pressed->name() : std::string("nothing")) << '\n';
                return;
            }
            // Both move and up need an earlier down; a move without a press is an error, not a
            // hover.
            if (!mouseDown)
                throw ScriptError("pointer: the pointer is not down");
            if (action == "move") {
                events.pointerMove(kScriptMouse, point);
                return;
            }
            mouseDown = false;
            events.pointerUp(kScriptMouse, point);
        }

        // Presses the object at its centre, or `offset` screen points from it.
        void press(ScriptDriver::Context& ctx, std::string const& name, glm::vec2 offset = glm::vec2(0.0f))
        {
            GameObject& object = ctx.driver.activeObject(name);
            // Checked before a pointer id is taken, so a second press of the same name leaves the
            // first one as it was.
            if (held.count(name))
                throw ScriptError("'" + name + "' is already pressed");
            EventSystem& events = EventSystem::of(ctx.runtime);
            Held h;
            h.pointerId = nextPointer++;
            h.object = object.ref();
            auto point = screenPointOf(object);
            if (point)
                *point += offset;
            // Direct events need a position too; (-1, -1) lies outside the screen, whose points
            // start at 0.
            h.position = point.value_or(glm::vec2(-1.0f));
            h.direct = true;
            if (point) {
                // Three outcomes: an unrelated object on top is an error, a hit on the object or
                // its relatives goes through normal routing, and no hit leaves the press direct.
                auto hit = events.raycast(*point);
                if (hit && !related(hit->object, &object)) {
                    std::ostringstream where;
                    where << point->x << ',' << point->y;
                    throw ScriptError("'" + name + "' is covered by '" + hit->object->name() + "' at " + where.str());
                }
                h.direct = !hit;
            }
            // Stored only after the covered check, so a refused press leaves nothing held.
            held[name] = h;
            if (h.direct)
                events.pointerDownOn(h.pointerId, object, h.position);
            else
                events.pointerDown(h.pointerId, h.position);
        }

        void moveBy(ScriptDriver::Context& ctx, std::string const& name, glm::vec2 delta)
        {
            // A reference, so the positions written below reach the later release. at() throws
            // when the name was not pressed first.
            Held& h = held.at(name);
            EventSystem& events = EventSystem::of(ctx.runtime);
            glm::vec2 start = h.position;
            for (int i = 1; i <= kDragSteps; ++i) {
                // Each step is measured from the start, so rounding does not add up and the last
                // one lands on the full delta: for a delta of 100 the moves are at 20, 40, 60, 80
                // and 100.
                h.position = start + delta * (static_cast<float>(i) / kDragSteps);
                events.pointerMove(h.pointerId, h.position);
            }
        }

        void release(ScriptDriver::Context& ctx, std::string const& name)
        {
            auto it = held.find(name);
            if (it == held.end())
                throw ScriptError("'" + name + "' is not pressed");
            // Copied because the erase ends the entry; erasing before the events go out frees the
            // name whatever the handlers do.
            Held h = it->second;
            held.erase(it);
            EventSystem& events = EventSystem::of(ctx.runtime);
            GameObject* object = h.object.get();
            // If a directly pressed object has gone, the pointer still goes up under its id, by
            // position.
            if (h.direct && object)
                events.pointerUpOn(h.pointerId, *object, h.position);
            else
                events.pointerUp(h.pointerId, h.position);
        }
    };

    // Reference-canvas pixels to screen points for this object's canvas.
    float canvasScale(GameObject& object)
    {
        if (auto* rt = object.getComponent<RectTransform>())
            if (Canvas* c = rt->canvas())
                return c->scaleFactor();
        // Without a canvas, as for a 3D object, script distances count as screen points one to
        // one.
        return 1.0f;
    }

}

// Judges the centre alone: an object whose centre is off the screen gives nothing even if part of
// it shows. A missing canvas, collider or main camera gives nothing as well.
std::optional<glm::vec2> screenPointOf(GameObject& object)
{
    if (auto* rt = object.getComponent<RectTransform>()) {
        Canvas* canvas = rt->canvas();
        // Elements of a canvas drawn into a texture have no screen point of their own here, so
        // press sends them their events directly.
        if (!canvas || !canvas->drawsToScreen())
            return std::nullopt;
        glm::vec2 p = canvas->canvasToScreen(rt->worldCenter());
        return onScreen(p) ? std::optional<glm::vec2>(p) : std::nullopt;
    }
    auto* collider = object.getComponentInChildren<Collider>();
    Camera* camera = Camera::main();
    if (!collider || !camera)
        return std::nullopt;
    glm::vec3 s = screenPointFromWorld(*camera, collider->bounds().center());
    // z is the distance in front of the camera; zero or less means the centre cannot be seen,
    // whatever x and y say.
    if (s.z <= 0.0f)
        return std::nullopt;
    glm::vec2 p(s.x, s.y);
    return onScreen(p) ? std::optional<glm::vec2>(p) : std::nullopt;
}

std::string describeTexts(GameObject& object)
{
    std::string out;
    object.visit([&](GameObject& o) {
        // An object with several texts gives a line for each, under the same name.
        for (auto* text : o.getComponents<Text>())
            if (text->isActiveAndEnabled())
                out += o.name() + ": " + escaped(text->visibleText()) + "\n";
        return true;
    },
        false);
    return out;
}

void addPointerCommands(ScriptDriver& driver)
{
    // Shared by the closures below, so that one command can release what an earlier one pressed.
    auto state = std::make_shared<PointerScript>();
    auto oneName = [](ScriptDriver::Context& ctx, char const* usage) -> std::string const& {
        if (ctx.args.size() != 1)
            throw ScriptError(std::string("usage: ") + usage);
        return ctx.args[0];
    };
    driver.addCommand("press", "press NAME", [state, oneName](ScriptDriver::Context& ctx) {
        state->press(ctx, oneName(ctx, "press NAME"));
    });
    driver.addCommand("release", "release NAME", [state, oneName](ScriptDriver::Context& ctx) {
        state->release(ctx, oneName(ctx, "release NAME"));
    });
    driver.addCommand("click", "click NAME", [state, oneName](ScriptDriver::Context& ctx) {
        std::string const& name = oneName(ctx, "click NAME");
        // If the press throws, the release is skipped, and nothing is left held.
        state->press(ctx, name);
        state->release(ctx, name);
    });
    // With AX AY the press lands that far from the object's centre (a wheel is turned by its rim).
    driver.addCommand("drag", "drag NAME DX DY [AX AY]", [state](ScriptDriver::Context& ctx) {
        // The offset needs both AX and AY, so four arguments are refused.
        if (ctx.args.size() != 3 && ctx.args.size() != 5)
            throw ScriptError("usage: drag NAME DX DY [AX AY]");
        std::string const& name = ctx.args[0];
        glm::vec2 delta(static_cast<float>(ScriptDriver::number(ctx.args[1], -kMaxPixels, kMaxPixels, "drag: DX")),
            static_cast<float>(ScriptDriver::number(ctx.args[2], -kMaxPixels, kMaxPixels, "drag: DY")));
        glm::vec2 at(0.0f);
        if (ctx.args.size() == 5)
            at = { static_cast<float>(ScriptDriver::number(ctx.args[3], -kMaxPixels, kMaxPixels, "drag: AX")),
                static_cast<float>(ScriptDriver::number(ctx.args[4], -kMaxPixels, kMaxPixels, "drag: AY")) };
        GameObject& object = ctx.driver.activeObject(name);
        // The script counts in reference-canvas pixels and the events in screen points: at a scale
        // factor of 2, a DX of 50 moves the pointer 100 points.
        delta *= canvasScale(object);
        at *= canvasScale(object);
        state->press(ctx, name, at);
        state->moveBy(ctx, name, delta);
        state->release(ctx, name);
    });
    driver.addCommand("pointer", "pointer down|move|up X Y, pointer wheel X Y DY [DX]", [state](ScriptDriver::Context& ctx) {
        bool wheel = !ctx.args.empty() && ctx.args[0] == "wheel";
        bool press = !ctx.args.empty() && (ctx.args[0] == "down" || ctx.args[0] == "move" || ctx.args[0] == "up");
        // The count is settled before any coordinate is read, which keeps the indexes below in
        // range.
        if ((!wheel && !press) || (press && ctx.args.size() != 3) || (wheel && ctx.args.size() != 4 && ctx.args.size() != 5))
            throw ScriptError("usage: pointer down|move|up X Y, or pointer wheel X Y DY [DX]");
        glm::vec2 pixel(static_cast<float>(ScriptDriver::number(ctx.args[1], -kMaxPixels, kMaxPixels, "pointer: X")),
            static_cast<float>(ScriptDriver::number(ctx.args[2], -kMaxPixels, kMaxPixels, "pointer: Y")));
        if (!wheel) {
            state->mouse(ctx, ctx.args[0], pixel);
            return;
        }
        glm::vec2 notches(0.0f, static_cast<float>(ScriptDriver::number(ctx.args[3], -kMaxNotches, kMaxNotches, "pointer: DY")));
        // DX comes after DY because it is optional; without it the wheel turns only vertically.
        if (ctx.args.size() == 5)
            notches.x = static_cast<float>(ScriptDriver::number(ctx.args[4], -kMaxNotches, kMaxNotches, "pointer: DX"));
        EventSystem& events = EventSystem::of(ctx.runtime);
        glm::vec2 point = Canvas::screenPointFromWindowPixel(pixel);
        // Looked up before the scroll is sent, as scrolling may bring another object under the
        // pointer.
        GameObject* over = nullptr;
        if (auto hit = events.raycast(point))
            over = findPointerTarget(hit->object, PointerEventType::Scroll);
        events.pointerScroll(point, notches);
        ctx.out << "pointer wheel on " << (over ? over->name() : std::string("nothing")) << '\n';
    });
    driver.addCommand("print", "print NAME", [oneName](ScriptDriver::Context& ctx) {
        ctx.out << describeTexts(ctx.driver.activeObject(oneName(ctx, "print NAME")));
    });
}

}
