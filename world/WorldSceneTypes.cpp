/*
 * Fills a type registry with the components of the sea scene, tying each class to a text name, a
 * base type and the fields that can be set by name. A guard comes first, then the DSC part and the
 * radio's types, then the world's own types. Base types are added ahead of the types that name
 * them as a base, and the derived types list no inherited fields again. The strings are the names
 * scene files use, so they can differ from the C++ names and must stay as they are when a member
 * is renamed.
 */
#include "world/WorldSceneTypes.h"

#include "dsc/DSCInstall.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "radio/unit/RadioSceneTypes.h"
#include "world/BoundaryBehaviour.h"
#include "world/CameraViewController.h"
#include "world/ChangeSkybox.h"
#include "world/DoublePress.h"
#include "world/HideAtDistance.h"
#include "world/InstantiateContainer.h"
#include "world/LeverController.h"
#include "world/NPCLabelFollowTarget.h"
#include "world/NPCNavigation.h"
#include "world/NavInfoDisplay.h"
#include "world/Navigation.h"
#include "world/RadioStations.h"
#include "world/ReturnButton.h"
#include "world/Route.h"
#include "world/ShipWheelController.h"
#include "world/TrailsController.h"
#include "world/WarningBehaviour.h"
#include "world/WaterQualityController.h"
#include "world/gps/GPSCameraController.h"
#include "world/gps/GPSDevice.h"

namespace Simulation {

// The guard looks only at the registry passed in. A fresh registry therefore gets the full set,
// and installDSC(), which takes no registry, runs again for each fresh one.
void registerWorldSceneTypes(Engine::TypeRegistry& r)
{
    // Navigation stands for the whole set, since it is added further down in this same function.
    // Finding it means an earlier call has filled this registry, and returning here keeps every
    // type, the radio's included, from being added twice.
    if (r.find<Navigation>())
        return;
    // The radio on the bridge needs its DSC part before its own types.
    VHF::installDSC();
    // The radio's types share the guard above, so they are added together with the world's types
    // or not at all by this function.
    VHF::registerRadioSceneTypes(r);

    // Each field pairs the name in the scene file with the member that takes the value. A public
    // member left out of the list cannot be set by name through this registration.
    r.add<ShipWheelController, Engine::Component>("ShipWheelController")
        .field("cam", &ShipWheelController::cam)
        .field("speed", &ShipWheelController::speed)
        .field("maxSteer", &ShipWheelController::maxSteer)
        .field("maxStickSteer", &ShipWheelController::maxStickSteer)
        .field("directionArrow", &ShipWheelController::directionArrow)
        .field("otherWheel", &ShipWheelController::otherWheel)
        .field("isBackWheel", &ShipWheelController::isBackWheel)
        .field("isResponding", &ShipWheelController::isResponding);
    // Field names belong to their type: "speed" is also a field of the ship wheel, the camera
    // views and the NPC ships, each bound to its own member.
    r.add<LeverController, Engine::Component>("LeverController").field("speed", &LeverController::speed).field("backLever", &LeverController::backLever);

    // The base carries waterTrails for both kinds of trails. It is marked abstract because only
    // the two types below are meant to be placed on objects, and they reach the field through the
    // base they name.
    r.add<TrailsController, Engine::Component>("TrailsController").abstract().field("waterTrails", &TrailsController::waterTrails);
    r.add<TrailsControllerNPC, TrailsController>("TrailsControllerNPC");
    r.add<TrailsControllerPlayer, TrailsController>("TrailsControllerPlayer");
    r.add<ChangeSkybox, Engine::Component>("ChangeSkybox")
        .field("sun", &ChangeSkybox::sun)
        .field("daySkyboxes", &ChangeSkybox::daySkyboxes)
        .field("nightSkybox", &ChangeSkybox::nightSkybox)
        .field("water", &ChangeSkybox::water);
    // There is nothing to set by name here: the component finds the surface on its own object and
    // takes the quality from the application state.
    r.add<WaterQualityController, Engine::Component>("WaterQualityController");
    r.add<InstantiateContainer, Engine::Component>("InstantiateContainer")
        .field("container", &InstantiateContainer::container)
        .field("SpawnPosition", &InstantiateContainer::SpawnPosition);

    // This is the component that the script command "view" looks up. The two types after it,
    // DoublePress and ReturnButton, each have a camViewController field of their own, so both have
    // to be filled in.
    r.add<CameraViewController, Engine::Component>("CameraViewController")
        .field("backTarget", &CameraViewController::backTarget)
        .field("speed", &CameraViewController::speed)
        .field("camera1", &CameraViewController::camera1)
        .field("camera1000", &CameraViewController::camera1000)
        .field("cameraPoints1", &CameraViewController::cameraPoints1)
        .field("cameraPoints1000", &CameraViewController::cameraPoints1000)
        .field("cameraBack", &CameraViewController::cameraBack)
        .field("cameraGPS", &CameraViewController::cameraGPS)
        .field("audioListenerGO", &CameraViewController::audioListenerGO)
        .field("yacht1000", &CameraViewController::yacht1000)
        .field("controlPanel", &CameraViewController::controlPanel)
        .field("navInfoPanel", &CameraViewController::navInfoPanel)
        .field("returnButton", &CameraViewController::returnButton)
        .field("seaAudio", &CameraViewController::seaAudio)
        .field("yachtAudios", &CameraViewController::yachtAudios);
    r.add<DoublePress, Engine::Component>("DoublePress").field("camViewController", &DoublePress::camViewController);
    r.add<ReturnButton, Engine::Component>("ReturnButton").field("camViewController", &ReturnButton::camViewController);

    // The guard at the top depends on this entry. If it were removed, or moved to a function that
    // runs later, a second call would no longer stop early and would add everything again. The
    // list holds running values such as currentSpeed beside limits such as topForwardSpeed, so
    // both kinds can be set by name.
    r.add<Navigation, Engine::Component>("Navigation")
        .field("yachtAudio", &Navigation::yachtAudio)
        .field("yachtAudioMinPitch", &Navigation::yachtAudioMinPitch)
        .field("yachtAudioMaxPitch", &Navigation::yachtAudioMaxPitch)
        .field("lever", &Navigation::lever)
        .field("wheel", &Navigation::wheel)
        .field("gpsIcon", &Navigation::gpsIcon)
        .field("waterTrailsParent", &Navigation::waterTrailsParent)
        .field("topForwardSpeed", &Navigation::topForwardSpeed)
        .field("topReverseSpeed", &Navigation::topReverseSpeed)
        .field("targetSpeed", &Navigation::targetSpeed)
        .field("currentSpeed", &Navigation::currentSpeed)
        .field("acceleration", &Navigation::acceleration)
        .field("targetSteer", &Navigation::targetSteer)
        .field("currentSteer", &Navigation::currentSteer)
        .field("steerFactor", &Navigation::steerFactor)
        .field("topSteer", &Navigation::topSteer);

    // The file names "stationName" and "mmsi" leave out the underscore that the members start
    // with. These three fields are listed once here and serve every station type below.
    r.add<BaseStation, Engine::Component>("BaseStation")
        .abstract()
        .field("stationName", &BaseStation::_stationName)
        .field("mmsi", &BaseStation::_mmsi)
        .field("antennaHeigth", &BaseStation::antennaHeigth);
    r.add<StationBoat, BaseStation>("StationBoat");
    // A second abstract step with no fields of its own. CoastalStation and StationBoatNPC get the
    // station fields through it, two levels up, while the yacht's StationBoat sits directly under
    // BaseStation.
    r.add<BaseStationNPC, BaseStation>("BaseStationNPC").abstract();
    r.add<CoastalStation, BaseStationNPC>("CoastalStation");
    r.add<StationBoatNPC, BaseStationNPC>("StationBoatNPC");
    {
        using GPS::GPSButtonIDEnum;
        // Gives each button a text form, so that "ZOOMIN" stands for GPSButtonIDEnum::ZOOMIN
        // whatever its number is. A new button needs a pair here as well before it can be written
        // by name.
        r.addEnum<GPSButtonIDEnum>("GPSButtonIDEnum",
            { { "POWERONOFF", GPSButtonIDEnum::POWERONOFF }, { "UP", GPSButtonIDEnum::UP }, { "DOWN", GPSButtonIDEnum::DOWN },
                { "LEFT", GPSButtonIDEnum::LEFT }, { "RIGHT", GPSButtonIDEnum::RIGHT }, { "ZOOMIN", GPSButtonIDEnum::ZOOMIN },
                { "ZOOMOUT", GPSButtonIDEnum::ZOOMOUT }, { "SHOWDATA", GPSButtonIDEnum::SHOWDATA }, { "FOLLOWSHIP", GPSButtonIDEnum::FOLLOWSHIP },
                { "GPSDATA", GPSButtonIDEnum::GPSDATA }, { "DIMMER", GPSButtonIDEnum::DIMMER } });
    }
    // Fields with two member pointers reach into the nested screens struct: "gpsCanvas" is stored
    // in screens.gpsCanvas of the device. Scene files thus see one flat list and need not know of
    // the struct. Members of the device itself, such as ship, take a single pointer; a new member
    // of GPSScreens needs both.
    r.add<GPS::GPSDevice, Engine::Component>("GPSDevice")
        .field("connectedGODevices", &GPS::GPSDevice::connectedGODevices)
        .field("ship", &GPS::GPSDevice::ship)
        .field("followingShip", &GPS::GPSDevice::followingShip)
        .field("gpsDataShowing", &GPS::GPSDevice::screens, &GPS::GPSScreens::gpsDataShowing)
        .field("gpsCanvas", &GPS::GPSDevice::screens, &GPS::GPSScreens::gpsCanvas)
        .field("miniMapGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::miniMapGO)
        .field("mapDataPanelGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::mapDataPanelGO)
        .field("MAPLatitudeTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::MAPLatitudeTextGO)
        .field("MAPLongitudeTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::MAPLongitudeTextGO)
        .field("MAPDateTimeTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::MAPDateTimeTextGO)
        .field("MAPCogTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::MAPCogTextGO)
        .field("MAPSogTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::MAPSogTextGO)
        .field("gpsDataPanelGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::gpsDataPanelGO)
        .field("GPSInitializatingTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSInitializatingTextGO)
        .field("GPSAcquiringSatTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSAcquiringSatTextGO)
        .field("poweringOffTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::poweringOffTextGO)
        .field("GPSDataGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSDataGO)
        .field("GPSLatitudeTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSLatitudeTextGO)
        .field("GPSLongitudeTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSLongitudeTextGO)
        .field("GPSDateTimeTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSDateTimeTextGO)
        .field("GPSCogTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSCogTextGO)
        .field("GPSSogTextGO", &GPS::GPSDevice::screens, &GPS::GPSScreens::GPSSogTextGO)
        .field("gpsOnOffBackground", &GPS::GPSDevice::screens, &GPS::GPSScreens::gpsOnOffBackground)
        .field("gpsDataBackground", &GPS::GPSDevice::screens, &GPS::GPSScreens::gpsDataBackground)
        .field("display", &GPS::GPSDevice::screens, &GPS::GPSScreens::display)
        .field("secondaryCamera", &GPS::GPSDevice::secondaryCamera)
        .field("logicBounds", &GPS::GPSDevice::logicBounds)
        .field("oceanTileIcon", &GPS::GPSDevice::oceanTileIcon)
        .field("scaleText", &GPS::GPSDevice::scaleText)
        .field("languageCode", &GPS::GPSDevice::languageCode);
    // No fields are needed, because on creation the controller takes the camera from its own
    // object and collects icons and labels by the tags "GPSResizableIcon" and "NPCLabel".
    r.add<GPSCameraController, Engine::Component>("GPSCameraController");
    // The registered name leaves out the GPS namespace, as it does for GPSDevice.
    r.add<GPS::GPSKey, Engine::Component>("GPSKey").field("key", &GPS::GPSKey::key).field("device", &GPS::GPSKey::device);
    r.add<Route, Engine::Component>("Route").field("waypoints", &Route::waypoints);
    // This languageCode is separate from the one of GPSDevice; setting one leaves the other
    // unchanged.
    r.add<NavInfoDisplay, Engine::Component>("NavInfoDisplay")
        .field("LATValueText", &NavInfoDisplay::LATValueText)
        .field("LONValueText", &NavInfoDisplay::LONValueText)
        .field("SPDValueText", &NavInfoDisplay::SPDValueText)
        .field("HDGValueText", &NavInfoDisplay::HDGValueText)
        .field("TimeValueText", &NavInfoDisplay::TimeValueText)
        .field("DateValueText", &NavInfoDisplay::DateValueText)
        .field("station", &NavInfoDisplay::station)
        .field("languageCode", &NavInfoDisplay::languageCode);
    // Several names match those of Navigation, but the base is Component and not Navigation, so
    // nothing is inherited and each field has to be listed here too. A field added to one of the
    // two does not appear in the other.
    r.add<NPCNavigation, Engine::Component>("NPCNavigation")
        .field("yachtAudio", &NPCNavigation::yachtAudio)
        .field("yachtAudioMaxPitch", &NPCNavigation::yachtAudioMaxPitch)
        .field("yachtAudioMinPitch", &NPCNavigation::yachtAudioMinPitch)
        .field("gpsIcon", &NPCNavigation::gpsIcon)
        .field("speed", &NPCNavigation::speed);
    r.add<HideAtDistance, Engine::Component>("HideAtDistance")
        .field("refObject", &HideAtDistance::refObject)
        .field("distance", &HideAtDistance::distance)
        .field("audioDistance", &HideAtDistance::audioDistance);
    // The z of offset is only a starting value: GPSCameraController overwrites it when it resizes
    // the labels for a new map scale. Its clearance member is not listed, since placeLabels works
    // it out while the scene runs.
    r.add<NPCLabelFollowTarget, Engine::Component>("NPCLabelFollowTarget")
        .field("target", &NPCLabelFollowTarget::target)
        .field("offset", &NPCLabelFollowTarget::offset);

    // Only the two references come from the scene file. The blink's alpha is not a field, so it
    // starts from 0.
    r.add<WarningBehaviour, Engine::Component>("WarningBehaviour")
        .field("warningImage", &WarningBehaviour::warningImage)
        .field("warningText", &WarningBehaviour::warningText);
    // As with the trails, the abstract base holds the one shared field, origin, and the two zone
    // types below add none.
    r.add<BoundaryBehaviour, Engine::Component>("BoundaryBehaviour").abstract().field("origin", &BoundaryBehaviour::origin);
    r.add<NavigableAreaBehaviour, BoundaryBehaviour>("NavigableAreaBehaviour");
    r.add<TerrainBehaviour, BoundaryBehaviour>("TerrainBehaviour");
}

}
