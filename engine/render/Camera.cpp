/*
 * Turns a camera's settings and its object's transform into matrices, and uses them to convert
 * between screen pixels and world space. Both conversions go through the same viewport rectangle
 * and the same two matrices, so they stay consistent. The matrices are rebuilt on each call, so a
 * moved object or changed field counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

glm::mat4 Camera::viewMatrix() const
{
    auto const& t = gameObject().transform();
    // Only position and rotation go in, so the object's scale does not distort the view.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The world is left-handed (+x right when looking along +z) while OpenGL's eye space looks
    // down -z; flipping z maps one onto the other, so the camera's right stays on the right
    // of the picture instead of being mirrored.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix(float aspect) const
{
    if (aspect <= 0)
        aspect = 1;
    if (projection == Projection::Orthographic)
        return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize, nearClip, farClip);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const
{
    // The viewport's y counts from the bottom but pixels count from the top: with y 0.5 and height
    // 0.5 on a 600 pixel screen, the origin is (1 - 0.5 - 0.5) * 600 = 0, the upper half.
    glm::vec2 vpOrigin(viewport.x * screenSize.x, (1.0f - viewport.y - viewport.w) * screenSize.y);
    glm::vec2 vpSize(viewport.z * screenSize.x, viewport.w * screenSize.y);
    float nx = (pixel.x - vpOrigin.x) / vpSize.x * 2.0f - 1.0f;
    float ny = 1.0f - (pixel.y - vpOrigin.y) / vpSize.y * 2.0f;
    glm::mat4 inv = glm::inverse(projectionMatrix(vpSize.x / vpSize.y) * viewMatrix());
    // Depths -1 and 1 are OpenGL's near and far planes, so the ray starts on the near plane, not
    // at the camera's position.
    glm::vec4 nearPoint = inv * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(nx, ny, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return Ray { a, glm::normalize(b - a) };
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const
{
    glm::vec2 vpOrigin(viewport.x * screenSize.x, (1.0f - viewport.y - viewport.w) * screenSize.y);
    glm::vec2 vpSize(viewport.z * screenSize.x, viewport.w * screenSize.y);
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix(vpSize.x / vpSize.y) * view;
    // In perspective, w is 0 for a point in the camera's own plane; the negative z reports it as
    // not in front and avoids the division.
    if (clip.w == 0)
        return glm::vec3(0, 0, -1);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return glm::vec3(vpOrigin.x + (ndc.x + 1.0f) * 0.5f * vpSize.x, vpOrigin.y + (1.0f - ndc.y) * 0.5f * vpSize.y, -view.z);
}

Camera* Camera::main()
{
    auto& runtime = Runtime::current();
    // A tagged camera wins even if it draws into a texture; the fallback below skips those.
    for (GameObject* o : runtime.findAllWithTag("MainCamera"))
        if (auto* c = o->getComponent<Camera>(); c && c->isActiveAndEnabled())
            return c;
    for (Camera* c : runtime.findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->targetTexture.empty())
            return c;
    return nullptr;
}

}
