/*
 * Turns a graphics level into engine settings and into the trail and water detail held by the
 * object. The constructor settles the level at launch from the stored number or a default. Later
 * changes go through setQuality, which leaves the database alone, so a caller that wants the
 * choice kept must also call saveToDB.
 */
#include "app/Quality.h"

#include "app/Constants.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/services/Application.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/Screen.h"

#include <string>

Quality::Quality(int storedLevel)
{
    if (!Engine::Application::isMobilePlatform()) {
        auto const& modes = Engine::Screen::resolutions();
        // With no modes listed the resolution stays as it is.
        if (!modes.empty())
            Engine::Screen::setResolution(modes.back().width, modes.back().height, Engine::FullScreenMode::FullScreen);
    }
    if (storedLevel == static_cast<int>(QualitySetting::None)) {
        if (Engine::Application::drawnInSoftware()) {
            // High draws the sea scene at a few frames a second on one software thread.
            m_setting = QualitySetting::Low;
            // Low is stored just below, so the next launch finds a stored level and does not raise
            // this flag again.
            m_chosenForSoftware = true;
            setLow();
            saveToDB();
            return;
        }
        setDefault();
        return;
    }
    // The number is not range-checked: 7 would become the level, and apply would then change
    // nothing.
    m_setting = static_cast<QualitySetting>(storedLevel);
    apply();
}

bool Quality::setQuality(QualitySetting setting)
{
    if (setting == m_setting)
        return false;
    m_setting = setting;
    apply();
    return true;
}

void Quality::setDefault()
{
    // m_setting starts as Low, so a launch with nothing stored enters this branch and really
    // applies High.
    if (m_setting != QualitySetting::High) {
        m_setting = QualitySetting::High;
        setHigh();
    }
    saveToDB();
}

void Quality::apply()
{
    switch (m_setting) {
    case QualitySetting::Low:
        setLow();
        break;
    case QualitySetting::Medium:
        setMedium();
        break;
    case QualitySetting::High:
        setHigh();
        break;
    default:
        break;
    }
}

void Quality::setLow()
{
    // A limit of 1 halves the texture size, for example 1024 to 512; 0 keeps it full.
    Engine::QualitySettings::setMasterTextureLimit(1);
    Engine::QualitySettings::setAntiAliasing(0);
    Engine::QualitySettings::setAnisotropicFiltering(Engine::AnisotropicFiltering::Disable);
    // Inside the class the plain name means the member, so the enum needs the leading colons.
    TrailsQuality = ::TrailsQuality::Low;
    WaterQuality = ::WaterQuality::Low;
}

void Quality::setMedium()
{
    Engine::QualitySettings::setMasterTextureLimit(0);
    Engine::QualitySettings::setAntiAliasing(0);
    Engine::QualitySettings::setAnisotropicFiltering(Engine::AnisotropicFiltering::Disable);
    TrailsQuality = ::TrailsQuality::Medium;
    WaterQuality = ::WaterQuality::Medium;
}

void Quality::setHigh()
{
    Engine::QualitySettings::setMasterTextureLimit(0);
    // One sample of multisampling, not two: phones pay too much for it, desktops barely notice.
    Engine::QualitySettings::setAntiAliasing(Engine::Application::isMobilePlatform() ? 0 : 1);
    Engine::QualitySettings::setAnisotropicFiltering(Engine::AnisotropicFiltering::Enable);
    TrailsQuality = ::TrailsQuality::High;
    WaterQuality = ::WaterQuality::High;
}

bool Quality::saveToDB()
{
    DBSession session(GameDBM::Instance());
    // Writes the enum's number, which the constructor takes back at a later launch: High is stored
    // as 2.
    return session.execute(Constants::QUERY_UPDATE_QUALITY, { { "IDQUALITY", static_cast<int>(m_setting) } }) > 0;
}
