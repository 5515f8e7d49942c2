/*
 * Turns presses, moves, releases and scrolls of pointers into events for components on scene
 * objects. A screen point is tried first on the screen's canvases, then on the colliders, and a
 * collider hit may lead on to a canvas shown as a texture on that object. The press settles which
 * objects receive the later events; they are kept per pointer id in m_pointers, as weak
 * references, until the release. Handlers can change the scene or the pointers themselves, so
 * state is stored, removed or looked up again around the sends.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/TextureSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

namespace {

    // Gathers the live, enabled components that accept this type of event. An inactive or
    // destroyed object yields an empty list, which the search for a target takes as "look further
    // up".
    std::vector<PointerEventReceiver*> receiversOn(GameObject& object, PointerEventType type)
    {
        std::vector<PointerEventReceiver*> out;
        if (object.isDestroyed() || !object.activeInHierarchy())
            return out;
        for (auto const& c : object.components()) {
            if (c->isDestroyed() || !c->isActiveAndEnabled())
                continue;
            if (auto* r = dynamic_cast<PointerEventReceiver*>(c.get()))
                if (r->handlesPointerEvent(type))
                    out.push_back(r);
        }
        return out;
    }

    // The object counts as its own ancestor. A null object gives false.
    bool isSelfOrAncestor(GameObject const* ancestor, GameObject const* object)
    {
        for (GameObject const* o = object; o; o = o->parent())
            if (o == ancestor)
                return true;
        return false;
    }

}

// The search starts at the object itself and climbs, so a label inside a button passes its click
// to the button. A null start gives null, which lets callers hand in a miss unchecked.
GameObject* findPointerTarget(GameObject* from, PointerEventType type)
{
    for (GameObject* o = from; o; o = o->parent())
        if (!receiversOn(*o, type).empty())
            return o;
    return nullptr;
}

namespace {

    // Empty until a listener is set, so it is tested before it is called.
    std::function<void(std::exception const&)>& handlerFailureListener()
    {
        static std::function<void(std::exception const&)> listener;
        return listener;
    }

    char const* eventName(PointerEventType type)
    {
        switch (type) {
        case PointerEventType::Down:
            return "a press";
        case PointerEventType::Up:
            return "a release";
        case PointerEventType::Click:
            return "a click";
        case PointerEventType::BeginDrag:
        case PointerEventType::Drag:
        case PointerEventType::EndDrag:
            return "a drag";
        case PointerEventType::Scroll:
            return "a scroll";
        }
        return "an event";
    }

}

void setHandlerFailureListener(std::function<void(std::exception const& failure)> listener) { handlerFailureListener() = std::move(listener); }

// The data is taken by value, so the target can be filled in here without touching the caller's
// copy. Every receiver found on the object gets the event, even after an earlier one has thrown.
void sendPointerEvent(GameObject& target, PointerEventType type, PointerEventData data)
{
    data.target = &target;
    // Copied before the handlers run, so the error message does not depend on what they do to the
    // object.
    std::string const name = target.name();
    // Collected first: a handler may add components or change the hierarchy while it runs.
    for (auto* r : receiversOn(target, type)) {
        // A handler that throws (a save that meets a full disk) ends that handler only, as a
        // component's hook does: the frame goes on, and the trainee is told.
        try {
            r->onPointerEvent(type, data);
        } catch (std::exception const& ex) {
            Log::error("'" + name + "' failed to handle " + eventName(type) + ": " + ex.what());
            if (auto const& listener = handlerFailureListener()) {
                try {
                    listener(ex);
                } catch (std::exception const& again) {
                    // A failing listener is logged and goes no further: the remaining receivers
                    // still get their event.
                    Log::error(std::string("the notice of a failed handler failed too: ") + again.what());
                }
            }
        }
    }
}

EventSystem& EventSystem::of(Runtime& runtime)
{
    // Every mouse movement asks for it, so the last one found is remembered.
    static WeakRef<EventSystem> last;
    // The remembered system is shared between runtimes, so it must belong to the one asked for;
    // otherwise the search below runs again and replaces it.
    if (EventSystem* cached = last.get(); cached && !cached->isDestroyed() && &cached->gameObject().runtime() == &runtime)
        return *cached;
    EventSystem* system = runtime.findObjectOfType<EventSystem>(true);
    if (!system || system->isDestroyed()) {
        // Made on demand and kept across loads, so a scene without an event system still handles
        // pointers.
        GameObject& object = runtime.createObject("EventSystem");
        system = &object.addComponent<EventSystem>();
        runtime.keepAcrossLoads(object);
    }
    last = system->refAs<EventSystem>();
    return *system;
}

glm::vec3 screenPointFromWorld(Camera const& camera, glm::vec3 world)
{
    // The camera answers in window pixels, while pointer positions are in screen points, hence the
    // conversion. The depth in z passes through unchanged.
    glm::vec3 s = camera.worldToScreenPoint(world, Canvas::screenSize());
    glm::vec2 p = Canvas::screenPointFromWindowPixel({ s.x, s.y });
    return { p.x, p.y, s.z };
}

void EventSystem::describe(Description& out) const
{
    out.emplace_back("heldPointers", std::to_string(m_pointers.size()));
}

// Null has three meanings: the pointer is not down, its press met nothing, or the object pressed
// has since been destroyed.
GameObject* EventSystem::pressedObject(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.hit.get();
}

namespace {

    // The topmost raycast-target graphic on the canvases `pointOn` gives a point for (the point
    // in that canvas's units): higher sorting order first, then later in the hierarchy.
    template <class PointOn>
    GameObject* topmostGraphic(Runtime& runtime, PointOn const& pointOn)
    {
        GameObject* best = nullptr;
        // The lowest int lets a canvas with a negative sorting order win too. With orders 5, 0 and
        // 5 met in that order, the third graphic is the result.
        int bestSorting = std::numeric_limits<int>::min();
        runtime.forEachObject([&](GameObject& o) {
            if (o.isDestroyed() || !o.activeInHierarchy())
                return true;
            for (auto* g : o.getComponents<Graphic>()) {
                if (!g->raycastTarget || !g->isActiveAndEnabled())
                    continue;
                RectTransform* rt = g->rectTransform();
                Canvas* canvas = rt ? rt->canvas() : nullptr;
                if (!canvas || !canvas->isActiveAndEnabled())
                    continue;
                std::optional<glm::vec2> p = pointOn(*canvas);
                if (!p || !rt->containsCanvasPoint(*p))
                    continue;
                // An object without a clip rectangle is not limited. With one, the point must lie
                // inside it too, so the hidden part of a scrolled list does not catch the pointer.
                if (auto clip = clipRectFor(o); clip && !clip->contains(*p))
                    continue;
                // Later in the walk means drawn later, so ties in sorting order go to the later one.
                if (canvas->sortingOrder >= bestSorting) {
                    best = &o;
                    bestSorting = canvas->sortingOrder;
                }
                // The result is an object, not a graphic, so one graphic that is hit settles the
                // matter for this object.
                break;
            }
            return true;
        },
            false);
        return best;
    }

    // Asks whether a press on this object would lead anywhere, counting handlers on its ancestors.
    // Scroll is not among the types tried.
    bool takesPointerEvents(GameObject* object)
    {
        for (auto type : { PointerEventType::Down, PointerEventType::Up, PointerEventType::Click, PointerEventType::BeginDrag,
                 PointerEventType::Drag, PointerEventType::EndDrag })
            if (findPointerTarget(object, type))
                return true;
        return false;
    }

    // Colliders and textured surfaces are both tested with this ray. It is empty when there is no
    // main camera, which callers treat as meeting nothing.
    std::optional<Ray> pointerRay(glm::vec2 screenPoint)
    {
        Camera* camera = Camera::main();
        if (!camera)
            return std::nullopt;
        return camera->screenPointToRay(Canvas::windowPixelFromScreenPoint(screenPoint), Canvas::screenSize());
    }

    // The active canvas drawn into this texture, if any.
    Canvas* canvasDrawnInto(Runtime& runtime, std::string const& texture)
    {
        if (texture.empty())
            return nullptr;
        for (Canvas* c : runtime.findObjectsOfType<Canvas>())
            if (c->targetTexture == texture && c->isActiveAndEnabled())
                return c;
        return nullptr;
    }

}

GameObject* EventSystem::raycastUi(glm::vec2 screenPoint) const
{
    return topmostGraphic(gameObject().runtime(), [&](Canvas const& canvas) -> std::optional<glm::vec2> {
        // A canvas drawn into a texture gives no point here; raycastTextureCanvas reaches it
        // through the surface that shows it.
        if (!canvas.drawsToScreen())
            return std::nullopt;
        return canvas.screenToCanvas(screenPoint);
    });
}

// Searches a single canvas, with the point already in that canvas's units.
GameObject* EventSystem::raycastCanvas(Canvas const& target, glm::vec2 canvasPoint) const
{
    return topmostGraphic(gameObject().runtime(), [&](Canvas const& canvas) -> std::optional<glm::vec2> {
        if (&canvas != &target)
            return std::nullopt;
        return canvasPoint;
    });
}

std::optional<EventSystem::Hit> EventSystem::raycastWorld(glm::vec2 screenPoint) const
{
    auto ray = pointerRay(screenPoint);
    if (!ray)
        return std::nullopt;
    std::optional<Hit> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Trigger zones (the area limits around the yacht) never catch the pointer.
    for (auto* c : gameObject().runtime().findObjectsOfType<Collider>()) {
        if (c->isTrigger || !c->isActiveAndEnabled())
            continue;
        auto d = c->raycast(*ray);
        // The nearest collider wins, and of two at the same distance the one met first. A ray from
        // (0, 1, 0) along (0, 0, 1) with distance 5 puts the world point at (0, 1, 5).
        if (d && *d >= 0.0f && *d < bestDistance) {
            bestDistance = *d;
            best = Hit { &c->gameObject(), true, ray->origin + ray->direction * *d };
        }
    }
    return best;
}

std::optional<EventSystem::Hit> EventSystem::raycastTextureCanvas(Hit const& world, glm::vec2 screenPoint) const
{
    Runtime& runtime = gameObject().runtime();
    // The collider may sit on a child of the object that has the renderer, so the search climbs
    // from the object hit.
    for (GameObject* o = world.object; o; o = o->parent()) {
        for (auto* renderer : o->getComponents<MeshRenderer>()) {
            if (!renderer->isActiveAndEnabled() || !renderer->material)
                continue;
            Canvas* canvas = canvasDrawnInto(runtime, renderer->material->texture);
            if (!canvas)
                continue;
            // The collider told which object was hit, but not where on its texture. The surface
            // itself is therefore met again with the ray to get the texture coordinates and the
            // triangle.
            auto ray = pointerRay(screenPoint);
            auto met = ray ? raycastSurface(*renderer, *ray) : std::nullopt;
            if (!met)
                return std::nullopt;
            glm::vec2 canvasPoint = canvas->canvasPointFromTextureUv(met->uv);
            GameObject* element = raycastCanvas(*canvas, canvasPoint);
            // Without an element that takes presses there is no canvas hit, and raycast falls back
            // to the world hit, so the object carrying the canvas can still be pressed. The climb
            // ends here either way.
            if (!element || !takesPointerEvents(element))
                return std::nullopt;
            Hit hit { element, false, met->worldPoint };
            hit.textureCanvas = canvas;
            // Turned from canvas units into the canvas's screen terms, as eventPosition does for
            // later moves, so that press position and deltas can be compared.
            hit.canvasPosition = canvas->canvasToScreen(canvasPoint);
            hit.surface = renderer;
            hit.surfaceTriangle = met->triangle;
            return hit;
        }
    }
    return std::nullopt;
}

std::optional<EventSystem::Hit> EventSystem::raycast(glm::vec2 screenPoint) const
{
    // A graphic on a screen canvas ends the search even when nothing handles its events, so a
    // plain panel shields the world behind it.
    if (GameObject* ui = raycastUi(screenPoint))
        return Hit { ui, false, glm::vec3(0.0f) };
    auto world = raycastWorld(screenPoint);
    if (world)
        if (auto onCanvas = raycastTextureCanvas(*world, screenPoint))
            return onCanvas;
    return world;
}

// Gives the position in the terms the press was made in: the screen point itself, or, for a press
// on a textured surface, the matching point of its canvas. If the canvas, the surface or the
// camera is gone, the last position stands, since a raw screen point would make the delta jump.
glm::vec2 EventSystem::eventPosition(PointerState const& state, glm::vec2 screenPoint) const
{
    if (!state.onSurface)
        return screenPoint;
    Canvas* canvas = state.textureCanvas.get();
    MeshRenderer* surface = state.surface.get();
    auto ray = pointerRay(screenPoint);
    if (!canvas || !surface || !ray)
        return state.lastPosition;
    // The ray is met with the plane of the triangle pressed, not with the mesh, so a drag that
    // slides off the edge of the surface keeps moving.
    auto uv = surfaceUvOnPlane(*surface, state.surfaceTriangle, *ray);
    // Pointed past the horizon of the face's plane: the pointer stays where it last met it.
    if (!uv)
        return state.lastPosition;
    return canvas->canvasToScreen(canvas->canvasPointFromTextureUv(*uv));
}

// Reads the state into a separate value, so handlers keep valid data even if they release the
// pointer. hitObject is null once the object hit is destroyed.
PointerEventData EventSystem::eventData(int pointerId, PointerState const& state, glm::vec2 position, glm::vec2 delta) const
{
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = state.pressPosition;
    data.delta = delta;
    data.doubleTap = state.doubleTap;
    data.dragging = state.dragging;
    data.hitObject = state.hit.get();
    data.hitWorld = state.hitWorld;
    data.worldPoint = state.worldPoint;
    return data;
}

void EventSystem::pointerDown(int pointerId, glm::vec2 screenPoint) { press(pointerId, screenPoint, raycast(screenPoint)); }

// Presses a given object without a raycast. The hit names no texture canvas, so positions stay
// plain screen points.
void EventSystem::pointerDownOn(int pointerId, GameObject& object, glm::vec2 screenPoint)
{
    press(pointerId, screenPoint, Hit { &object, false, glm::vec3(0.0f) });
}

// Settles the targets of the whole gesture, stores them, then sends Down. A press still held under
// the same id is ended first with nothing under it: its Up and EndDrag go out, but no Click.
void EventSystem::press(int pointerId, glm::vec2 screenPoint, std::optional<Hit> hit)
{
    // A second press of a pointer that is still down means its release was lost: release it here.
    if (auto held = m_pointers.find(pointerId); held != m_pointers.end())
        release(pointerId, eventPosition(held->second, screenPoint), nullptr);

    PointerState state;
    // The raw point is kept beside pressPosition, which may be in a canvas's terms, because the
    // drag threshold is measured on the screen.
    state.screenPress = screenPoint;
    GameObject* hitObject = hit ? hit->object : nullptr;
    if (hit) {
        state.hit = hitObject->ref();
        state.hitWorld = hit->world;
        state.worldPoint = hit->worldPoint;
        if (hit->textureCanvas && hit->surface) {
            // Stays true even if the weak references below go null later; that is how
            // eventPosition knows not to fall back to screen points.
            state.onSurface = true;
            state.textureCanvas = hit->textureCanvas->refAs<Canvas>();
            state.surface = hit->surface->refAs<MeshRenderer>();
            state.surfaceTriangle = hit->surfaceTriangle;
        }
    }
    glm::vec2 position = state.onSurface ? hit->canvasPosition : screenPoint;
    state.pressPosition = position;
    state.lastPosition = position;
    // Each type is looked up separately and may end at a different object: for a key inside a
    // scroll view, the key can take the click and the view the drag.
    GameObject* downTarget = findPointerTarget(hitObject, PointerEventType::Down);
    if (GameObject* t = findPointerTarget(hitObject, PointerEventType::Up))
        state.upTarget = t->ref();
    if (GameObject* t = findPointerTarget(hitObject, PointerEventType::Click))
        state.clickTarget = t->ref();
    // An object that handles Drag comes before one that handles BeginDrag, even if the latter is
    // nearer.
    GameObject* dragTarget = findPointerTarget(hitObject, PointerEventType::Drag);
    if (!dragTarget)
        dragTarget = findPointerTarget(hitObject, PointerEventType::BeginDrag);
    if (dragTarget)
        state.dragTarget = dragTarget->ref();

    // Double taps are counted per object, so two quick presses on neighbouring buttons stay
    // single. The object that reacts is preferred to the part of it that was hit.
    GameObject* tapObject = downTarget ? downTarget : (state.clickTarget ? state.clickTarget.get() : hitObject);
    if (tapObject) {
        double now = Time::realtimeSinceStartup();
        // The time is stored for single presses alone, so the gap runs from the last single one.
        // If the limit were 0.3 s, presses at 10.0, 10.2 and 10.4 s would be single, double,
        // single. Real time is used, so this works while the game is paused.
        auto it = m_lastSinglePress.find(tapObject->id());
        if (it != m_lastSinglePress.end() && now - it->second <= kDoubleTapSeconds)
            state.doubleTap = true;
        else
            m_lastSinglePress[tapObject->id()] = now;
    }

    // Stored before Down is sent, so a handler that asks for the pressed object or releases this
    // pointer finds it.
    auto& stored = m_pointers[pointerId] = state;
    if (downTarget)
        sendPointerEvent(*downTarget, PointerEventType::Down, eventData(pointerId, stored, position, glm::vec2(0.0f)));
}

void EventSystem::pointerMove(int pointerId, glm::vec2 screenPoint)
{
    // A pointer that is not down has no state, so hovering sends nothing.
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
        return;
    glm::vec2 position = eventPosition(it->second, screenPoint);
    glm::vec2 delta = position - it->second.lastPosition;
    // Updated before the drag begins too, so a delta covers one move and not the way since the
    // press. With a threshold of 5, straight moves of 3 and then 4 begin the drag on the second,
    // with a delta of 4.
    it->second.lastPosition = position;
    GameObject* dragTarget = it->second.dragTarget.get();
    if (!dragTarget)
        return;
    if (!it->second.dragging) {
        if (glm::length(screenPoint - it->second.screenPress) < dragThreshold)
            return;
        it->second.dragging = true;
        // Another object took the drag (a scroll view under a key): the press is over.
        if (it->second.clickTarget.get() != dragTarget)
            it->second.eligibleForClick = false;
        if (GameObject* up = it->second.upTarget.get(); up && up != dragTarget) {
            // Cleared before sending, so the release does not send Up a second time.
            it->second.upTarget = {};
            sendPointerEvent(*up, PointerEventType::Up, eventData(pointerId, it->second, position, delta));
        }
        // The Up handler may have released the pointer, so it is looked up again before its state
        // is read.
        if (auto again = m_pointers.find(pointerId); again != m_pointers.end())
            sendPointerEvent(*dragTarget, PointerEventType::BeginDrag, eventData(pointerId, again->second, position, delta));
    }
    // Handlers may have released or replaced this pointer meanwhile.
    it = m_pointers.find(pointerId);
    // A pointer pressed afresh by a handler has a new state that is not dragging, and this move
    // must not drag it.
    if (it == m_pointers.end() || !it->second.dragging)
        return;
    // The target is read again, as a handler may have destroyed it. The move that begins a drag
    // sends both BeginDrag and Drag, with the same delta.
    if (GameObject* target = it->second.dragTarget.get())
        sendPointerEvent(*target, PointerEventType::Drag, eventData(pointerId, it->second, position, delta));
}

void EventSystem::pointerUp(int pointerId, glm::vec2 screenPoint)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
        return;
    // Worked out while the pointer's state still exists; release removes it.
    glm::vec2 position = eventPosition(it->second, screenPoint);
    auto hit = raycast(screenPoint);
    release(pointerId, position, hit ? hit->object : nullptr);
}

// Scrolling needs no press and touches no pointer state. The result tells the caller whether some
// object took the scroll.
bool EventSystem::pointerScroll(glm::vec2 screenPoint, glm::vec2 notches)
{
    if (notches.x == 0.0f && notches.y == 0.0f)
        return false;
    auto hit = raycast(screenPoint);
    GameObject* over = hit ? hit->object : nullptr;
    GameObject* target = findPointerTarget(over, PointerEventType::Scroll);
    if (!target)
        return false;
    PointerEventData data;
    // A target exists only if there was a hit, so `hit` can be read from here on.
    data.position = hit->textureCanvas ? hit->canvasPosition : screenPoint;
    data.pressPosition = data.position;
    data.scrollDelta = notches;
    data.hitObject = over;
    data.hitWorld = hit->world;
    data.worldPoint = hit->worldPoint;
    sendPointerEvent(*target, PointerEventType::Scroll, data);
    return true;
}

// The caller names the object under the pointer, so no raycast decides whether this is a click.
void EventSystem::pointerUpOn(int pointerId, GameObject& object, glm::vec2 screenPoint)
{
    release(pointerId, screenPoint, &object);
}

// Ends the gesture in a fixed order: Up, then Click, then EndDrag. An id that is not down is
// ignored.
void EventSystem::release(int pointerId, glm::vec2 position, GameObject* over)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
        return;
    // Taken out first, so handlers that press again with the same id start afresh.
    PointerState state = it->second;
    m_pointers.erase(it);
    glm::vec2 delta = position - state.lastPosition;
    // Held weakly because the Up handler may destroy the object; the reference then reads as null
    // and no click follows.
    WeakRef<GameObject> overRef = over ? over->ref() : WeakRef<GameObject>();

    if (GameObject* up = state.upTarget.get())
        sendPointerEvent(*up, PointerEventType::Up, eventData(pointerId, state, position, delta));
    GameObject* click = state.clickTarget.get();
    // The release must be over the click target or something below it: pressing a button and
    // letting go on its label counts, letting go beside it does not. An object that takes both
    // drag and click still gets its click after a drag, with `dragging` set in the data.
    if (click && state.eligibleForClick && isSelfOrAncestor(click, overRef.get()))
        sendPointerEvent(*click, PointerEventType::Click, eventData(pointerId, state, position, delta));
    // Sent wherever the pointer was let go, so a target that saw the drag begin can finish it.
    if (state.dragging)
        if (GameObject* drag = state.dragTarget.get())
            sendPointerEvent(*drag, PointerEventType::EndDrag, eventData(pointerId, state, position, delta));
}

}
