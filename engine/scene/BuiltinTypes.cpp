/*
 * Fills a TypeRegistry with the class names, fields and enum spellings that the scene reader looks
 * up when it turns XML into objects. Core, camera, physics, rendering and audio types are
 * registered by registerBuiltinSceneTypes, which then hands the same registry to registerUiTypes.
 * Fields and colours bind to a member directly, while properties go through a setter. The order
 * inside each chain matters, because the reader sorts the fields it was given into that order
 * before they are set. sceneTypes() keeps one shared registry, filled this way on its first use.
 */
#include "engine/scene/BuiltinTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

    // Runs at the end of registerBuiltinSceneTypes, when Component is already in the registry. The
    // components below name it, or Graphic, as their base, so keep a base registered ahead of the
    // classes that derive from it.
    void registerUiTypes(TypeRegistry& r)
    {
        // The strings are part of the file format. An enumerator can be renamed in C++ as long as
        // its string stays, but changing a string breaks the scene files that spell it the old
        // way.
        r.addEnum<Alignment>("Alignment",
            { { "UpperLeft", Alignment::UpperLeft }, { "UpperCenter", Alignment::UpperCenter }, { "UpperRight", Alignment::UpperRight },
                { "MiddleLeft", Alignment::MiddleLeft }, { "MiddleCenter", Alignment::MiddleCenter }, { "MiddleRight", Alignment::MiddleRight },
                { "LowerLeft", Alignment::LowerLeft }, { "LowerCenter", Alignment::LowerCenter }, { "LowerRight", Alignment::LowerRight } });
        r.addEnum<SlideDirection>("SlideDirection",
            { { "LeftToRight", SlideDirection::LeftToRight }, { "RightToLeft", SlideDirection::RightToLeft },
                { "BottomToTop", SlideDirection::BottomToTop }, { "TopToBottom", SlideDirection::TopToBottom } });

        // Fields are set in the order registered here: the offsets (each keeps the other corner where
        // it is) after the position and size they adjust.
        r.add<RectTransform, Component>("RectTransform")
            .field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta)
            .field("pivot", &RectTransform::pivot)
            .property("offsetMin", &RectTransform::setOffsetMin)
            .property("offsetMax", &RectTransform::setOffsetMax);
        r.add<Canvas, Component>("Canvas")
            .field("referenceResolution", &Canvas::referenceResolution)
            .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .field("sortingOrder", &Canvas::sortingOrder)
            .field("targetTexture", &Canvas::targetTexture);
        // No fields, so the element can carry nothing but the enabled attribute, which the
        // component reader handles itself. Another attribute on it is refused as an unknown field.
        r.add<RectMask, Component>("RectMask");

        // Being abstract, Graphic cannot be written as an element, yet it can be the declared type
        // of a reference, which then accepts an Image or a Text. Its two fields are set before
        // those of the subclass, because the reader puts base fields first.
        r.add<Graphic, Component>("Graphic").abstract().colour("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
        r.addEnum<Image::Type>("ImageType", { { "Simple", Image::Type::Simple }, { "Filled", Image::Type::Filled } });
        r.addEnum<Image::FillMethod>("FillMethod", { { "Horizontal", Image::FillMethod::Horizontal }, { "Vertical", Image::FillMethod::Vertical } });
        r.addEnum<Image::FillOrigin>("FillOrigin", { { "Start", Image::FillOrigin::Start }, { "End", Image::FillOrigin::End } });
        // fillAmount is the one value here that goes through a setter. It stands last, so type,
        // fillMethod and fillOrigin already hold the file's values when setFillAmount runs.
        r.add<Image, Graphic>("Image")
            .field("sprite", &Image::sprite)
            .field("type", &Image::type)
            .field("fillMethod", &Image::fillMethod)
            .field("fillOrigin", &Image::fillOrigin)
            .field("preserveAspect", &Image::preserveAspect)
            .property("fillAmount", &Image::setFillAmount);
        // A long string need not be squeezed into an attribute. Written as a child element named
        // text, it may mix plain text and CDATA, which the reader joins into one value, so
        // characters such as angle brackets need no escaping there.
        r.add<Text, Graphic>("Text")
            .field("text", &Text::text)
            .field("font", &Text::font)
            .field("fontSize", &Text::fontSize)
            .field("alignment", &Text::alignment)
            .field("wrap", &Text::wrap)
            .field("richText", &Text::richText)
            .field("lineSpacing", &Text::lineSpacing);

        // The flag is all that a file can say about a button itself. What a press does has no
        // field here and has to be connected from code.
        r.add<Button, Component>("Button").field("interactable", &Button::interactable);
        // A value written in a file is where the control starts, not a change to announce.
        r.add<Slider, Component>("Slider")
            .field("direction", &Slider::direction)
            .field("interactable", &Slider::interactable)
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .property("value", &Slider::setValueWithoutNotify);
        // The value uses the setter that does not notify, as for the slider. The size is applied
        // after the value, and both come after the direction and the handle have been set.
        r.add<Scrollbar, Component>("Scrollbar")
            .field("direction", &Scrollbar::direction)
            .field("interactable", &Scrollbar::interactable)
            .field("handleRect", &Scrollbar::handleRect)
            .property("value", &Scrollbar::setValueWithoutNotify)
            .property("size", &Scrollbar::setSize);
        // The options first: the value is kept within them.
        r.add<Dropdown, Component>("Dropdown")
            .field("options", &Dropdown::options)
            .field("captionText", &Dropdown::captionText)
            .field("interactable", &Dropdown::interactable)
            .field("itemHeight", &Dropdown::itemHeight)
            .field("itemFont", &Dropdown::itemFont)
            .field("itemFontSize", &Dropdown::itemFontSize)
            .property("value", &Dropdown::setValueWithoutNotify);
        r.addEnum<ScrollRect::ScrollbarVisibility>("ScrollbarVisibility",
            { { "Permanent", ScrollRect::ScrollbarVisibility::Permanent }, { "AutoHide", ScrollRect::ScrollbarVisibility::AutoHide } });
        // Each bar has its own visibility field, so a file can keep the horizontal bar Permanent
        // and let the vertical one AutoHide. The bars themselves are named before their
        // visibility.
        r.add<ScrollRect, Component>("ScrollRect")
            .field("content", &ScrollRect::content)
            .field("viewport", &ScrollRect::viewport)
            .field("horizontal", &ScrollRect::horizontal)
            .field("vertical", &ScrollRect::vertical)
            .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
            .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
            .field("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility)
            .field("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility);
        r.add<PagedScrollList, Component>("PagedScrollList")
            .field("content", &PagedScrollList::content)
            .field("startingPage", &PagedScrollList::startingPage)
            .field("transitionSpeed", &PagedScrollList::transitionSpeed)
            .field("swipeFraction", &PagedScrollList::swipeFraction);
        // The four paddings are separate numbers, so a file sets just the sides it needs and the
        // others keep the class's defaults. Only the width has a force-expand field; naming one
        // for the height fails as an unknown field.
        r.add<HorizontalLayoutGroup, Component>("HorizontalLayoutGroup")
            .field("childAlignment", &HorizontalLayoutGroup::childAlignment)
            .field("spacing", &HorizontalLayoutGroup::spacing)
            .field("paddingLeft", &HorizontalLayoutGroup::paddingLeft)
            .field("paddingRight", &HorizontalLayoutGroup::paddingRight)
            .field("paddingTop", &HorizontalLayoutGroup::paddingTop)
            .field("paddingBottom", &HorizontalLayoutGroup::paddingBottom)
            .field("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
            .field("childControlHeight", &HorizontalLayoutGroup::childControlHeight)
            .field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
            .field("reverseArrangement", &HorizontalLayoutGroup::reverseArrangement);

        // This class and AnimatorPose have no Component base, so the reader refuses them as
        // elements directly under a game object. They are written as the items of the animator's
        // transitions and poses.
        r.add<AnimatorTransition>("AnimatorTransition")
            .field("from", &AnimatorTransition::from)
            .field("to", &AnimatorTransition::to)
            .field("parameter", &AnimatorTransition::parameter)
            .field("when", &AnimatorTransition::when);
        r.add<AnimatorPose>("AnimatorPose")
            .field("state", &AnimatorPose::state)
            .field("scale", &AnimatorPose::scale)
            .field("rotation", &AnimatorPose::rotation);
        // States come first, so they are in place when the transitions that join them and the
        // poses that belong to them are set.
        r.add<Animator, Component>("Animator").field("states", &Animator::states).field("transitions", &Animator::transitions).field("poses", &Animator::poses);
    }

}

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
    // targetSize is a setter call and comes last, after targetTexture and the other members have
    // their file values. Move it up only if setTargetSize does not depend on what is set before
    // it.
    r.add<Camera, Component>("Camera")
        .field("projection", &Camera::projection)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("viewport", &Camera::viewport)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask)
        .colour("clearColor", &Camera::clearColor)
        .field("clearSky", &Camera::clearSky)
        .field("clearDepthOnly", &Camera::clearDepthOnly)
        .field("targetTexture", &Camera::targetTexture)
        .property("targetSize", &Camera::setTargetSize);

    r.add<Light, Component>("Light").field("color", &Light::color).field("intensity", &Light::intensity);

    // Holds what the three shapes below share, and is set before their own sizes. A reference
    // declared as Collider takes the first box, sphere or prism collider on the named object, in
    // file order.
    r.add<Collider, Component>("Collider")
        .abstract()
        .field("isTrigger", &Collider::isTrigger)
        .field("center", &Collider::center)
        .field("detectable", &Collider::detectable);
    r.add<BoxCollider, Collider>("BoxCollider").field("size", &BoxCollider::size);
    r.add<SphereCollider, Collider>("SphereCollider").field("radius", &SphereCollider::radius);
    r.add<PolygonPrismCollider, Collider>("PolygonPrismCollider")
        .field("points", &PolygonPrismCollider::points)
        .field("bottom", &PolygonPrismCollider::bottom)
        .field("top", &PolygonPrismCollider::top);

    // Meshes by the primitive and its sizes: "box 2 1 4", "plane 200 200 [subdivisions]",
    // "cylinder 0.5 2 [segments]", "hull 12 4 1.5 [stations]".
    r.addValueType<std::shared_ptr<Mesh>>("mesh (box W H D, plane W D [N], cylinder R H [N], hull L B D [N])",
        [](std::string_view text) -> std::optional<std::shared_ptr<Mesh>> {
            // Blank text is a valid way to say no mesh. The result is a filled optional holding a
            // null pointer, which must stay distinct from nullopt, the sign that the text could
            // not be read.
            if (text.find_first_not_of(" \t") == std::string_view::npos)
                return std::shared_ptr<Mesh>();
            auto mesh = parseMeshText(text);
            // nullopt makes the value fail to parse, and the reader then stops with the file, the
            // line and the field's name, before any object has been made.
            if (!mesh)
                return std::nullopt;
            // The text is parsed once, when the document is read, and the builder copies the
            // pointer. Objects built repeatedly from one document therefore share this mesh, and
            // changing it through one of them changes it for all.
            return mesh;
        });
    // Not a component but a nested object: its fields are written inside the element of the member
    // that holds it. The builder creates a new one for each such member on each build, so two
    // renderers with the same colours in the file still get separate materials, and changing one
    // at run time leaves the other alone. The four colour properties run setters, while the rest
    // write members directly.
    r.add<Material>("Material")
        .field("name", &Material::name)
        .colour("color", &Material::color)
        .field("emissionColor", &Material::emissionColor)
        .field("emissiveIntensity", &Material::emissiveIntensity)
        .field("texture", &Material::texture)
        .field("textureScale", &Material::textureScale)
        .field("textureOffset", &Material::textureOffset)
        .field("unlit", &Material::unlit)
        .colourProperty("skyTopColor", &Material::setSkyTopColor)
        .colourProperty("horizonColor", &Material::setHorizonColor)
        .colourProperty("groundColor", &Material::setGroundColor)
        .colourProperty("foamColor", &Material::setFoamColor);
    r.add<MeshRenderer, Component>("MeshRenderer")
        .field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material)
        .field("layer", &MeshRenderer::layer);
    // The sky is a nested material whose sky colours (skyTopColor, horizonColor, groundColor)
    // make its gradient; files also set the ambient light and name the sun.
    r.add<Environment, Component>("Environment")
        .field("sky", &Environment::sky)
        .field("ambientColor", &Environment::ambientColor)
        .field("ambientIntensity", &Environment::ambientIntensity)
        .field("sun", &Environment::sun);
    r.add<TrailRenderer, Component>("TrailRenderer")
        .field("emitting", &TrailRenderer::emitting)
        .field("time", &TrailRenderer::time)
        .field("startWidth", &TrailRenderer::startWidth)
        .field("endWidth", &TrailRenderer::endWidth)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance);
    r.addEnum<WaterSurface::WaterMode>("WaterMode",
        { { "Simple", WaterSurface::WaterMode::Simple }, { "Reflective", WaterSurface::WaterMode::Reflective },
            { "Refractive", WaterSurface::WaterMode::Refractive } });
    r.add<WaterSurface, Component>("WaterSurface")
        .field("waterMode", &WaterSurface::waterMode)
        .field("textureSize", &WaterSurface::textureSize)
        .field("waveLength", &WaterSurface::waveLength)
        .field("waveSpeed", &WaterSurface::waveSpeed)
        .field("roughness", &WaterSurface::roughness);

    // Clips by resource name ("Audio/FX/beep"), loaded while the file is read so that a missing
    // clip fails the file at its line; an empty name is no clip.
    r.addValueType<std::shared_ptr<AudioClip>>("audio clip resource", [](std::string_view name) -> std::optional<std::shared_ptr<AudioClip>> {
        // Only a name of length zero means none here. Any other text that arrives, blanks
        // included, is passed to the loader as a resource name.
        if (name.empty())
            return std::shared_ptr<AudioClip>();
        // An exception thrown by the loader is caught in the reader's readValue, which adds the
        // field name and the line and throws it on as a SceneFileError.
        return Resources::loadClip(name);
    });
    // playOnAwake can stand after the clip and the volume or before them without harm: while a
    // document is built the hooks are held back, and they run once every field of the tree has
    // been set.
    r.add<AudioSource, Component>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("pitch", &AudioSource::pitch)
        .property("volume", &AudioSource::setVolume)
        .field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .field("playOnAwake", &AudioSource::playOnAwake);
    r.add<AudioListener, Component>("AudioListener");

    registerUiTypes(r);
}

// The registry is made on the first call, and C++ guarantees that the initialiser of a local
// static runs once even if several threads arrive together. The reference is mutable, so a program
// can add its own types; it has to do so before it parses a file that names them.
TypeRegistry& sceneTypes()
{
    static TypeRegistry* registry = [] {
        // Never deleted, so the reference stays valid while other statics are destroyed at exit.
        // Parsed documents and registered scene loaders hold on to it well beyond the call that
        // passed it in.
        auto* made = new TypeRegistry;
        registerBuiltinSceneTypes(*made);
        return made;
    }();
    return *registry;
}

}
