#include "engine/scene/BuiltinTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"

namespace Engine {

// The scene-file table of the engine's types: every built-in component a scene file may name,
// with the fields it may set. A type or field missing here cannot appear in a scene file.
void registerBuiltinSceneTypes(TypeRegistry& r)
{
    // Not a component: the reader applies it to the object's own transform, in local values,
    // so a prefab keeps its layout under whatever parent it is made.
    r.add<Transform>("Transform")
        .property("position", &Transform::setLocalPosition)
        .property("rotation", &Transform::setLocalEulerAngles)
        .property("scale", &Transform::setLocalScale);

    // The base of every component, so that a reference may name any component.
    r.add<Component>("Component").abstract();

    r.addEnum<Camera::Projection>("CameraProjection",
        { { "Perspective", Camera::Projection::Perspective }, { "Orthographic", Camera::Projection::Orthographic } });
    r.add<Camera, Component>("Camera")
        .field("projection", &Camera::projection)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("viewport", &Camera::viewport)
        .field("depth", &Camera::depth)
        .colour("clearColor", &Camera::clearColor)
        .field("clearSky", &Camera::clearSky)
        .field("targetTexture", &Camera::targetTexture);

    r.add<Collider, Component>("Collider").abstract().field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
    r.add<BoxCollider, Collider>("BoxCollider").field("size", &BoxCollider::size);
    r.add<SphereCollider, Collider>("SphereCollider").field("radius", &SphereCollider::radius);

    // Clips by resource name ("Audio/FX/beep"), loaded while the file is read so that a missing
    // clip fails the file at its line; an empty name is no clip.
    r.addValueType<std::shared_ptr<AudioClip>>("audio clip resource", [](std::string_view name) -> std::optional<std::shared_ptr<AudioClip>> {
        if (name.empty())
            return std::shared_ptr<AudioClip>();
        return Resources::loadClip(name);
    });
    r.add<AudioSource, Component>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("pitch", &AudioSource::pitch)
        .property("volume", &AudioSource::setVolume)
        .field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
    r.add<AudioListener, Component>("AudioListener");
}

TypeRegistry& sceneTypes()
{
    static TypeRegistry* registry = [] {
        auto* made = new TypeRegistry;
        registerBuiltinSceneTypes(*made);
        return made;
    }();
    return *registry;
}

}
