/*
 * Shows and hides the plotter's pages, fills their read-outs and sets their brightness, on request
 * from GPSDevice, which does the timing. One panel, gpsDataPanelGO, serves both as the data page
 * and as the backdrop for the start-up and countdown messages, so its background picture is
 * switched between the two uses. Dimmer levels are kept in two materials and turned into colours
 * by applyBrightness(), which start() has to precede because it records the page's original
 * colour. Scene objects are held by weak references, and one that is absent is skipped.
 */
#include "world/gps/GPSScreens.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/model/Position.h"
#include "world/gps/GPSDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <type_traits>

namespace Simulation::GPS {

namespace {

    // A reference to a component such as a Text or Image switches the whole game object that
    // carries it.
    template <class C>
    void show(Engine::WeakRef<C> const& ref, bool shown)
    {
        if (C* c = ref.get()) {
            if constexpr (std::is_same_v<C, Engine::GameObject>)
                c->setActive(shown);
            else
                c->gameObject().setActive(shown);
        }
    }
    // Asks about the hierarchy, so an object that is active itself but inside a hidden parent
    // counts as hidden, as does a missing one.
    template <class C>
    bool shownNow(Engine::WeakRef<C> const& ref)
    {
        if (C* c = ref.get()) {
            if constexpr (std::is_same_v<C, Engine::GameObject>)
                return c->activeInHierarchy();
            else
                return c->gameObject().activeInHierarchy();
        }
        return false;
    }
    void setText(Engine::WeakRef<Engine::Text> const& ref, std::string text)
    {
        if (Engine::Text* t = ref.get())
            t->setText(std::move(text));
    }
    // Letters of plain ASCII and the accented Latin letters of the Spanish messages (UTF-8 C3 80 to
    // C3 BE: capitals and small letters 0x20 apart, the signs × and ÷ aside) change case.
    std::string changeCase(std::string text, bool upper)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Made unsigned because std::toupper and std::tolower are undefined for negative
            // values, which UTF-8 bytes can be in a signed char.
            auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                text[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
            } else if (c == 0xC3 && i + 1 < text.size()) {
                // The second byte is consumed here, so it is not read again as a character. "ñ" is
                // C3 B1 and becomes C3 91, "Ñ". ß and ÿ fall outside both ranges and stay as they
                // are, and the text's length does not change.
                auto next = static_cast<unsigned char>(text[++i]);
                bool capital = next >= 0x80 && next <= 0x9E && next != 0x97;
                bool small = next >= 0xA0 && next <= 0xBE && next != 0xB7;
                if (upper && small)
                    text[i] = static_cast<char>(next - 0x20);
                else if (!upper && capital)
                    text[i] = static_cast<char>(next + 0x20);
            }
        }
        return text;
    }

}

// The data page's material is made here, so the brightness code can use it unchecked, unlike the
// display's, which comes from the scene.
GPSScreens::GPSScreens()
    : m_dataPageMaterial(std::make_shared<Engine::Material>())
{
}

GPSScreens::~GPSScreens() = default;

// Null when the display object or its renderer is missing, so callers must test the result.
std::shared_ptr<Engine::Material> GPSScreens::displayMaterial() const
{
    if (Engine::GameObject* screen = display.get())
        if (auto* renderer = screen->getComponent<Engine::MeshRenderer>())
            return renderer->material;
    return nullptr;
}

// Brightness.

void GPSScreens::start()
{
    if (auto material = displayMaterial())
        material->setFloat("_EmissiveIntensity", 0.1f);
    // The page's colour is recorded before applyBrightness() first changes it.
    if (Engine::Image* page = gpsDataPanelGO.get())
        m_dataPageColor = page->color;
    applyBrightness();
}

void GPSScreens::applyBrightness()
{
    // The screen glows brighter with each step of the dimmer (0.1 to 0.4), dimmest still legible;
    // the data page's own light (0 to 0.375) lifts its background on top of that.
    if (auto material = displayMaterial()) {
        // Level 0.1 gives a glow of 0.8, and 0.4 gives 1.0.
        float glow = std::clamp(0.7333f + 0.6667f * material->getFloat("_EmissiveIntensity"), 0.0f, 1.0f);
        material->color = glm::vec4(glm::vec3(glow), material->color.a);
    }
    if (Engine::Image* page = gpsDataPanelGO.get(); page && m_dataPageColor.r >= 0.0f) {
        // The recorded colour is multiplied, not the current one, or the page would grow brighter
        // each frame. Level 0.375 gives a lift of 1.75, so a channel of 0.4 becomes 0.7; channels
        // stop at 1.
        float lift = 1.0f + 2.0f * std::clamp(m_dataPageMaterial->getFloat("_EmissiveIntensity"), 0.0f, 1.0f);
        page->color = glm::vec4(glm::min(glm::vec3(m_dataPageColor) * lift, glm::vec3(1.0f)), m_dataPageColor.a);
    }
}

void GPSScreens::ChangeDimmer()
{
    auto material = displayMaterial();
    float d = material ? material->getFloat("_EmissiveIntensity") : 0.0f;
    float p = m_dataPageMaterial->getFloat("_EmissiveIntensity");
    // Wraps once it reaches the top step, so a level set off the steps never climbs for ever.
    if (d >= 0.399f) {
        d = 0.1f;
        p = 0.0f;
    } else {
        d += 0.1f;
        p += 0.125f;
    }
    if (material)
        material->setFloat("_EmissiveIntensity", d);
    m_dataPageMaterial->setFloat("_EmissiveIntensity", p);
}

// Read-outs and pages.

void GPSScreens::updateGUIData(Position const& p, Engine::DateTime const& time, int heading, int speed, std::string_view languageCode)
{
    // Both pages show the same five values, so one lambda fills either set of texts. A hidden page
    // is skipped and keeps its old texts until it is filled again.
    auto fill = [&](auto const& lat, auto const& lon, auto const& dt, auto const& cog, auto const& sog) {
        setText(lat, p.latitudeToString());
        setText(lon, p.longitudeToString());
        setText(dt, GPSDevice::dateTimeText(time, languageCode));
        setText(cog, GPSDevice::courseText(heading));
        setText(sog, GPSDevice::speedText(speed));
    };
    if (shownNow(mapDataPanelGO))
        fill(MAPLatitudeTextGO, MAPLongitudeTextGO, MAPDateTimeTextGO, MAPCogTextGO, MAPSogTextGO);
    if (shownNow(gpsDataPanelGO))
        fill(GPSLatitudeTextGO, GPSLongitudeTextGO, GPSDateTimeTextGO, GPSCogTextGO, GPSSogTextGO);
}

void GPSScreens::showChart() { show(miniMapGO, true); }

void GPSScreens::hideChart()
{
    show(miniMapGO, false);
    show(gpsDataPanelGO, false);
}

// Toggles by what is on screen now, with no flag of its own.
void GPSScreens::ShowData() { show(mapDataPanelGO, !shownNow(mapDataPanelGO)); }

void GPSScreens::swapStripAndPage()
{
    // The flag decides, not whether the panel is visible, since the panel is also shown for
    // messages without the flag changing.
    gpsDataShowing = !gpsDataShowing;
    show(gpsDataPanelGO, gpsDataShowing);
    show(GPSDataGO, gpsDataShowing);
    show(mapDataPanelGO, !gpsDataShowing);
}

// Clears the messages but leaves the panel up, ready for the next one; CancelPowerOff() clears the
// same items and hides the panel too.
void GPSScreens::resetGUI()
{
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, false);
    show(poweringOffTextGO, false);
    show(GPSDataGO, false);
    show(gpsDataPanelGO, true);
}

void GPSScreens::CancelPowerOff()
{
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, false);
    show(poweringOffTextGO, false);
    show(GPSDataGO, false);
    show(gpsDataPanelGO, false);
}

// The data page's messages.

void GPSScreens::setDataPicture(std::string const& sprite)
{
    if (Engine::Image* image = gpsDataPanelGO.get())
        image->sprite = sprite;
}

void GPSScreens::showMessagePicture() { setDataPicture(gpsOnOffBackground); }

void GPSScreens::showDataPicture() { setDataPicture(gpsDataBackground); }

void GPSScreens::showStartUp()
{
    showMessagePicture();
    show(mapDataPanelGO, false); // the strip comes with the fix, at the end
    show(miniMapGO, true);
    show(gpsCanvas, true);
    show(gpsDataPanelGO, true);
    show(GPSInitializatingTextGO, true);
    // Points to the reference and not to the text, so each blink looks the text up afresh.
    m_startUpMessage = &GPSInitializatingTextGO;
}

void GPSScreens::showAcquiring()
{
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, true);
    m_startUpMessage = &GPSAcquiringSatTextGO;
}

// An empty label keeps the text already there. Blinking rewrites the text in place, so setting it
// at each start-up also restores the label's own capitals.
void GPSScreens::setStartUpTexts(std::string const& initializing, std::string const& acquiring)
{
    if (Engine::Text* t = GPSInitializatingTextGO.get(); t && !initializing.empty())
        t->setText(initializing);
    if (Engine::Text* t = GPSAcquiringSatTextGO.get(); t && !acquiring.empty())
        t->setText(acquiring);
}

// Without a current message this does nothing.
void GPSScreens::blinkStartUpMessage(bool upper)
{
    if (Engine::Text* t = m_startUpMessage ? m_startUpMessage->get() : nullptr)
        t->setText(changeCase(t->text, upper));
}

void GPSScreens::endStartUp()
{
    show(GPSAcquiringSatTextGO, false);
    show(gpsDataPanelGO, false);
    show(mapDataPanelGO, true);
    // Cleared so that a later blink cannot touch a message that is no longer in use.
    m_startUpMessage = nullptr;
}

void GPSScreens::showPoweringOff()
{
    show(gpsDataPanelGO, true);
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, false);
    show(GPSDataGO, false);
    show(poweringOffTextGO, true);
}

void GPSScreens::setPoweringOffText(std::string const& poweringOff)
{
    // An empty label leaves the previous wording in place for the countdown.
    if (!poweringOff.empty())
        m_poweringOffText = poweringOff;
}

// The number goes on a second line under the wording, and each call replaces the whole text.
void GPSScreens::showPoweringOffCount(int seconds) { setText(poweringOffTextGO, m_poweringOffText + " \n " + std::to_string(seconds)); }

void GPSScreens::hidePoweringOff() { show(poweringOffTextGO, false); }

// Inspect.

std::string GPSScreens::pageName() const
{
    // The order matters: the chart can be on underneath the data page, so the page is tested first
    // and the bare chart last. The panel also counts as "data" while it carries a start-up or
    // countdown message.
    if (shownNow(gpsDataPanelGO))
        return "data";
    if (shownNow(mapDataPanelGO))
        return "chart+strip";
    if (shownNow(miniMapGO))
        return "chart";
    return "none";
}

void GPSScreens::describePage(Engine::Description& out) const
{
    out.emplace_back("page", pageName());
    out.emplace_back("gpsDataShowing", gpsDataShowing ? "true" : "false");
    char b[32];
    auto material = displayMaterial();
    // Reads 0.000 when the display has no material.
    std::snprintf(b, sizeof b, "%.3f", material ? material->getFloat("_EmissiveIntensity") : 0.0f);
    out.emplace_back("dimmer", b);
    std::snprintf(b, sizeof b, "%.3f", m_dataPageMaterial->getFloat("_EmissiveIntensity"));
    out.emplace_back("dataPageDimmer", b);
}

void GPSScreens::describeTexts(Engine::Description& out) const
{
    auto text = [&](char const* name, Engine::WeakRef<Engine::Text> const& ref) {
        if (!shownNow(ref))
            return;
        // The reference can be used unchecked, because shownNow() is false for a missing text.
        std::string shown = ref.get()->text;
        // Line breaks become a visible backslash and n, so the two-line countdown is reported on
        // one line.
        for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at))
            shown.replace(at, 1, "\\n");
        out.emplace_back(name, shown);
    };
    text("initializing", GPSInitializatingTextGO);
    text("acquiring", GPSAcquiringSatTextGO);
    text("poweringOff", poweringOffTextGO);
    text("mapLatitude", MAPLatitudeTextGO);
    text("mapLongitude", MAPLongitudeTextGO);
    text("mapDateTime", MAPDateTimeTextGO);
    text("mapCog", MAPCogTextGO);
    text("mapSog", MAPSogTextGO);
    text("latitude", GPSLatitudeTextGO);
    text("longitude", GPSLongitudeTextGO);
    text("dateTime", GPSDateTimeTextGO);
    text("cog", GPSCogTextGO);
    text("sog", GPSSogTextGO);
}

}
