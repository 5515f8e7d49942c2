#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Image;
class Text;
}

namespace Simulation {
class Position;
}

namespace Simulation::GPS {

// The plotter's screen: the chart page with its data strip, the data page (the yacht's position,
// date and time, course and speed, or the start-up and powering-off messages over its message
// picture) and the screen's brightness. The plotter owns it and says what to show; the scene sets
// its members as the plotter's fields.
class GPSScreens {
public:
    GPSScreens();
    GPSScreens(GPSScreens const&) = delete;
    GPSScreens& operator=(GPSScreens const&) = delete;
    ~GPSScreens();

    // Scene settings.
    bool gpsDataShowing { false };
    Engine::WeakRef<Engine::GameObject> gpsCanvas;
    Engine::WeakRef<Engine::GameObject> miniMapGO;
    Engine::WeakRef<Engine::GameObject> mapDataPanelGO;
    Engine::WeakRef<Engine::Text> MAPLatitudeTextGO;
    Engine::WeakRef<Engine::Text> MAPLongitudeTextGO;
    Engine::WeakRef<Engine::Text> MAPDateTimeTextGO;
    Engine::WeakRef<Engine::Text> MAPCogTextGO;
    Engine::WeakRef<Engine::Text> MAPSogTextGO;
    Engine::WeakRef<Engine::Image> gpsDataPanelGO;
    Engine::WeakRef<Engine::Text> GPSInitializatingTextGO;
    Engine::WeakRef<Engine::Text> GPSAcquiringSatTextGO;
    Engine::WeakRef<Engine::Text> poweringOffTextGO;
    Engine::WeakRef<Engine::GameObject> GPSDataGO;
    Engine::WeakRef<Engine::Text> GPSLatitudeTextGO;
    Engine::WeakRef<Engine::Text> GPSLongitudeTextGO;
    Engine::WeakRef<Engine::Text> GPSDateTimeTextGO;
    Engine::WeakRef<Engine::Text> GPSCogTextGO;
    Engine::WeakRef<Engine::Text> GPSSogTextGO;
    std::string gpsOnOffBackground;
    std::string gpsDataBackground;
    // The screen: its renderer's material, whose "_EmissiveIntensity" is the screen brightness.
    Engine::WeakRef<Engine::GameObject> display;

    std::shared_ptr<Engine::Material> displayMaterial() const;
    std::shared_ptr<Engine::Material> dataPageMaterial() const { return m_dataPageMaterial; }

    // As the scene starts: the screen at the dimmest step, the data page's own colour noted.
    void start();
    // Shows the brightness that the dimmer (or a scenario) has set on the screen and the data page.
    void applyBrightness();
    // The dimmer key: one step brighter, and from the top step back to the dimmest.
    void ChangeDimmer();

    // The read-outs of the strip and of the data page, where each is shown.
    void updateGUIData(Position const& position, Engine::DateTime const& time, int heading, int speed, std::string_view languageCode);
    // The chart on (power on), or the chart and the data page off (power off).
    void showChart();
    void hideChart();
    // The data key: the strip over the chart on or off.
    void ShowData();
    // The page key: the data page in place of the strip, or back.
    void swapStripAndPage();
    // The messages and the page's data rows hidden; the data page shown (resetGUI) or hidden too
    // (CancelPowerOff).
    void resetGUI();
    void CancelPowerOff();

    // The data page's background: the picture behind the messages or the one behind the data.
    void showMessagePicture();
    void showDataPicture();
    // The start-up on the data page: the chart behind it without the strip, and the first of its
    // two messages; then the second; the message shown in lower or upper case (it blinks); at the
    // end the strip in place of the page.
    void showStartUp();
    void showAcquiring();
    // The two start-up messages in the trainee's language (in capitals); an empty text keeps the
    // scene's own.
    void setStartUpTexts(std::string const& initializing, std::string const& acquiring);
    void blinkStartUpMessage(bool upper);
    void endStartUp();
    // The powering-off countdown on the data page: shown, its figure, hidden.
    void showPoweringOff();
    // The countdown's words in the trainee's language; an empty text keeps the English ones.
    void setPoweringOffText(std::string const& poweringOff);
    void showPoweringOffCount(int seconds);
    void hidePoweringOff();

    // "data", "chart+strip", "chart" or "none": the page shown.
    std::string pageName() const;
    // page, gpsDataShowing, dimmer and dataPageDimmer.
    void describePage(Engine::Description& out) const;
    // The texts shown, by read-out.
    void describeTexts(Engine::Description& out) const;

private:
    void setDataPicture(std::string const& sprite);

    std::shared_ptr<Engine::Material> m_dataPageMaterial;
    glm::vec4 m_dataPageColor { -1.0f };
    // The start-up message that blinks now.
    Engine::WeakRef<Engine::Text>* m_startUpMessage { nullptr };
    std::string m_poweringOffText { "Powering Off" };
};

}
