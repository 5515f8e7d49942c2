#include "tests/engine/input/PointerFixture.h"

#include "engine/input/TextureSurface.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using Heard = std::vector<std::string>;

namespace {

// A radio's face on a dashboard: a 400 x 200 canvas drawn into the texture "Face", shown on a box
// 4 m by 2 m standing upright 10 m in front of the camera, its collider on a child (as the radio's
// is). The canvas holds a casing that takes no events, a key at its upper right and a knob at its
// lower left; the collider listens too (the double tap that zooms on the radio).
class TextureCanvasPointer : public PointerFixture {
protected:
    TextureCanvasPointer()
    {
        GameObject& faceCanvas = runtime.createObject("FaceCanvas");
        faceCanvas.addComponent<RectTransform>();
        auto& c = faceCanvas.addComponent<Canvas>();
        c.referenceResolution = { 400, 200 };
        c.targetTexture = "Face";
        GameObject& casing = imageElement("Casing", &faceCanvas, { 0, 0, 400, 200 });
        // A key takes no drag: a slide off it only releases it.
        auto& key = listen(imageElement("Key", &casing, { 300, 150, 100, 50 }));
        key.onBeginDrag = key.onDrag = key.onEndDrag = nullptr;
        listen(imageElement("Knob", &casing, { 0, 0, 100, 100 }));

        face = &runtime.createObject("Face");
        face->transform().setPosition({ 0, 0, 10 });
        // Its top (+y, where the texture runs with x to the right and z up the picture) turned to
        // the camera.
        face->transform().setLocalEulerAngles({ -90, 0, 0 });
        auto material = Material::make(glm::vec4(1.0f));
        material->texture = "Face";
        face->addComponent<MeshRenderer>(Mesh::box({ 4, 0.01f, 2 }), material);
        GameObject& collider = face->createChild("FaceCollider");
        collider.addComponent<BoxCollider>().size = { 4, 0.03f, 2 };
        listen(collider);
    }

    // Where a point of the face's canvas shows on the screen.
    glm::vec2 screenPointOfCanvas(glm::vec2 canvasPoint) const
    {
        glm::vec2 uv = canvasPoint / glm::vec2(400, 200);
        glm::vec3 world(uv.x * 4 - 2, uv.y * 2 - 1, 10 - 0.005f);
        glm::vec3 s = screenPointFromWorld(*Camera::main(), world);
        return { s.x, s.y };
    }

    GameObject* face { nullptr };
};

void expectNear(glm::vec2 actual, glm::vec2 expected, float within = 0.5f)
{
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
}

}

TEST_F(TextureCanvasPointer, ARayOnTheFaceFindsTheCanvasPointAndItsElement)
{
    struct Case {
        glm::vec2 canvasPoint;
        char const* object;
        bool onCanvas;
    } const cases[] = {
        { { 350, 175 }, "Key", true },
        { { 302, 198 }, "Key", true }, // its upper-left corner: the picture is neither flipped nor mirrored
        { { 50, 50 }, "Knob", true },
        { { 98, 2 }, "Knob", true },
        { { 200, 100 }, "FaceCollider", false }, // the casing handles nothing: the face's own object keeps it
        { { 350, 120 }, "FaceCollider", false },
    };
    // The texture canvas keeps its reference size whatever the window's.
    for (glm::vec2 screen : { glm::vec2(1280, 800), glm::vec2(1920, 1080) }) {
        Canvas::setScreenSize(screen);
        for (auto const& c : cases) {
            SCOPED_TRACE(std::string(c.object) + " at " + std::to_string(c.canvasPoint.x) + "," + std::to_string(c.canvasPoint.y)
                + " on a screen " + std::to_string(screen.x) + " wide");
            auto hit = events.raycast(screenPointOfCanvas(c.canvasPoint));
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->object->name(), c.object);
            EXPECT_EQ(hit->world, !c.onCanvas);
            EXPECT_EQ(hit->textureCanvas != nullptr, c.onCanvas);
            if (c.onCanvas)
                expectNear(hit->canvasPosition, c.canvasPoint);
        }
    }

    // Off the face, and with the face's canvas gone, nothing of the canvas is hit.
    Canvas::resetScreenSize();
    EXPECT_FALSE(events.raycast(screenPointOfCanvas({ 500, 100 })));
    runtime.find("FaceCanvas")->setActive(false);
    auto hit = events.raycast(screenPointOfCanvas({ 350, 175 }));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "FaceCollider");
}

TEST_F(TextureCanvasPointer, APressOnAKeyInTheTextureWorksItAsOnTheScreen)
{
    glm::vec2 key = screenPointOfCanvas({ 350, 175 });
    tap(1, key);
    EXPECT_EQ(heard, (Heard { "Key down", "Key up", "Key click" }));
    EXPECT_FALSE(last.hitWorld);
    expectNear(last.position, { 350, 175 });

    // Held, slid off onto the casing and let go there: the key comes up without a click.
    heard.clear();
    events.pointerDown(1, key);
    events.pointerMove(1, screenPointOfCanvas({ 200, 100 }));
    events.pointerUp(1, screenPointOfCanvas({ 200, 100 }));
    EXPECT_EQ(heard, (Heard { "Key down", "Key up" }));

    // Two taps on the casing reach the face's own object, the second as a double tap.
    heard.clear();
    tap(2, screenPointOfCanvas({ 200, 100 }));
    tap(2, screenPointOfCanvas({ 200, 100 }));
    EXPECT_EQ(heard, (Heard { "FaceCollider down", "FaceCollider up", "FaceCollider click", "FaceCollider down", "FaceCollider up", "FaceCollider click" }));
    EXPECT_TRUE(last.doubleTap);
    EXPECT_TRUE(last.hitWorld);
}

TEST_F(TextureCanvasPointer, ADragStaysWithThePressedKnobInCanvasPointsWhereverThePointerGoes)
{
    events.pointerDown(1, screenPointOfCanvas({ 50, 50 }));
    expectNear(last.pressPosition, { 50, 50 });
    // Across the key and off the face to the left: the positions go on across the face's plane.
    events.pointerMove(1, screenPointOfCanvas({ 350, 175 }));
    expectNear(last.position, { 350, 175 });
    expectNear(last.delta, { 300, 125 });
    events.pointerMove(1, screenPointOfCanvas({ -150, 60 }));
    expectNear(last.position, { -150, 60 });
    // Let go over the key: the knob ends its drag, the key hears nothing.
    events.pointerUp(1, screenPointOfCanvas({ 350, 175 }));
    EXPECT_EQ(heard, (Heard { "Knob down", "Knob begin", "Knob drag", "Knob drag", "Knob up", "Knob end" }));
    expectNear(last.position, { 350, 175 });

    // The drag threshold is the pointer's own distance on the screen, not the canvas's.
    heard.clear();
    glm::vec2 knob = screenPointOfCanvas({ 50, 50 });
    events.pointerDown(1, knob);
    events.pointerMove(1, knob + glm::vec2(events.dragThreshold * 0.8f, 0));
    EXPECT_EQ(heard, (Heard { "Knob down" }));
    events.pointerUp(1, knob);

    // The face turned away mid-drag (the view changed): the knob keeps its last position.
    heard.clear();
    events.pointerDown(1, knob);
    events.pointerMove(1, knob + glm::vec2(40, 0));
    glm::vec2 before = last.position;
    face->transform().setLocalEulerAngles({ 0, 0, 0 });
    events.pointerMove(1, knob + glm::vec2(80, 0));
    expectNear(last.position, before);
    events.pointerUp(1, knob + glm::vec2(80, 0));
    EXPECT_EQ(heard.back(), "Knob end");
}

TEST(TextureSurface, TextureCoordinatesFollowTheMeshTransformAndMaterial)
{
    Runtime runtime;
    GameObject& dash = runtime.createObject("Dash");
    dash.transform().setPosition({ 0.5f, 2.0f, -0.6f });
    dash.transform().setLocalEulerAngles({ -28, 15, 0 });
    GameObject& face = dash.createChild("Face");
    face.transform().setLocalPosition({ -0.66f, 0.075f, 0.05f });
    face.transform().setLocalScale({ 1.5f, 1.0f, 0.5f });
    auto material = Material::make(glm::vec4(1.0f));
    auto& renderer = face.addComponent<MeshRenderer>(Mesh::box({ 0.62f, 0.01f, 0.26f }), material);
    glm::vec3 eye(0.0f, 2.85f, -1.85f);

    // A point of the top face, from its texture coordinates (u along +x, v along +z).
    auto topPoint = [&](glm::vec2 uv) {
        glm::vec3 local((uv.x - 0.5f) * 0.62f, 0.005f, (uv.y - 0.5f) * 0.26f);
        return glm::vec3(face.transform().localToWorld() * glm::vec4(local, 1.0f));
    };
    auto rayTo = [&](glm::vec3 p) { return Ray { eye, glm::normalize(p - eye) }; };

    for (glm::vec2 uv : { glm::vec2(0.5f, 0.5f), glm::vec2(0.1f, 0.9f), glm::vec2(0.95f, 0.05f) }) {
        SCOPED_TRACE(std::to_string(uv.x) + "," + std::to_string(uv.y));
        glm::vec3 p = topPoint(uv);
        auto hit = raycastSurface(renderer, rayTo(p));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->uv.x, uv.x, 1e-3f);
        EXPECT_NEAR(hit->uv.y, uv.y, 1e-3f);
        EXPECT_NEAR(glm::length(hit->worldPoint - p), 0.0f, 1e-4f);
        EXPECT_NEAR(hit->distance, glm::length(p - eye), 1e-4f);
    }

    // Past the face's edge the ray misses the mesh, yet the face's plane carries the coordinates on.
    glm::vec3 beyond = topPoint({ 1.5f, 0.25f });
    EXPECT_FALSE(raycastSurface(renderer, rayTo(beyond)));
    auto hit = raycastSurface(renderer, rayTo(topPoint({ 0.9f, 0.2f })));
    ASSERT_TRUE(hit);
    auto uv = surfaceUvOnPlane(renderer, hit->triangle, rayTo(beyond));
    ASSERT_TRUE(uv);
    EXPECT_NEAR(uv->x, 1.5f, 1e-3f);
    EXPECT_NEAR(uv->y, 0.25f, 1e-3f);
    // A ray pointing away from the plane meets it nowhere.
    EXPECT_FALSE(surfaceUvOnPlane(renderer, hit->triangle, Ray { eye, -rayTo(beyond).direction }));

    // The material's scale and offset apply as the renderer applies them.
    material->textureScale = { 2.0f, 0.5f };
    material->textureOffset = { 0.1f, 0.2f };
    hit = raycastSurface(renderer, rayTo(topPoint({ 0.5f, 0.5f })));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->uv.x, 1.1f, 1e-3f);
    EXPECT_NEAR(hit->uv.y, 0.45f, 1e-3f);
}
