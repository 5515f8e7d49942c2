/*
 * Fills a panel of text labels with a boat's position, speed and heading and the scene's date and
 * time. onStart settles which station to read and starts a routine that calls refresh once a
 * second; refresh formats the figures through the static helpers and sets the labels. The
 * station's figures are read as they stand, so keeping them current is left to the station's own
 * refresh.
 */
#include "world/NavInfoDisplay.h"

#include "app/GameManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "world/ChangeSkybox.h"
#include "world/RadioStations.h"

#include <cmath>
#include <cstdio>

namespace Simulation {

std::string NavInfoDisplay::speedText(float knots)
{
    char b[24];
    // The sign goes before the rounding, so -12.5 becomes 13 and reads "13 kt".
    std::snprintf(b, sizeof b, "%02ld kt", std::lround(std::fabs(knots)));
    return b;
}

std::string NavInfoDisplay::headingText(float degrees)
{
    char b[24];
    // The cast cuts the fraction off instead of rounding, so 359.9 reads 359 and not 360.
    std::snprintf(b, sizeof b, "%03d", std::abs(static_cast<int>(degrees)));
    return std::string(b) + "º";
}

std::string NavInfoDisplay::dateText(Engine::DateTime const& t, std::string_view languageCode)
{
    char b[32];
    // The match is exact: "es" or an empty code puts the month first.
    if (languageCode == "ES")
        std::snprintf(b, sizeof b, "%02d/%02d/%04d", t.day, t.month, t.year);
    else
        std::snprintf(b, sizeof b, "%02d/%02d/%04d", t.month, t.day, t.year);
    return b;
}

std::string NavInfoDisplay::timeText(Engine::DateTime const& t)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return b;
}

std::string NavInfoDisplay::code() const
{
    if (!languageCode.empty())
        return languageCode;
    if (GameManager* gm = GameManager::instance())
        return gm->language.code;
    return {};
}

void NavInfoDisplay::onStart()
{
    // The panel is part of the simulation screen's prefab, which cannot name the yacht: without a
    // station set it reads the own yacht's, the object tagged "Player".
    if (!station)
        if (Engine::GameObject* yacht = gameObject().runtime().findWithTag("Player"))
            if (auto* boat = yacht->getComponent<StationBoat>())
                station = boat->refAs<StationBoat>();
    // Without a station the routine is not started and the labels keep the text they have.
    if (station)
        startRoutine("updateInfo", updateInfo());
}

Engine::Routine NavInfoDisplay::updateInfo()
{
    // Tested again after each wait; the routine ends once the object is found inactive.
    while (gameObject().activeInHierarchy()) {
        refresh();
        co_await Engine::seconds(1.0);
    }
}

void NavInfoDisplay::refresh()
{
    StationBoat* boat = station.get();
    if (!boat)
        return;
    ++m_refreshes;
    auto set = [](Engine::WeakRef<Engine::Text> const& label, std::string text) {
        if (Engine::Text* t = label.get())
            t->setText(std::move(text));
    };
    set(LATValueText, boat->position().latitudeToString());
    set(LONValueText, boat->position().longitudeToString());
    set(SPDValueText, speedText(boat->speed));
    set(HDGValueText, headingText(boat->heading));
    // The scene's clock, which reads night when the scene is dark.
    if (!m_skyLooked) {
        // Set before the search, so a scene without a sky changer is searched once and not every
        // second.
        m_skyLooked = true;
        if (auto* sky = gameObject().runtime().findObjectOfType<ChangeSkybox>())
            m_sky = sky->refAs<ChangeSkybox>();
    }
    // One reading serves both labels, so date and time agree even at midnight.
    Engine::DateTime now = ChangeSkybox::sceneTime(m_sky.get());
    set(DateValueText, dateText(now, code()));
    set(TimeValueText, timeText(now));
}

void NavInfoDisplay::describe(Engine::Description& out) const
{
    auto text = [](Engine::WeakRef<Engine::Text> const& label) { return label ? label->text : std::string("-"); };
    out.emplace_back("LAT", text(LATValueText));
    out.emplace_back("LON", text(LONValueText));
    out.emplace_back("SPD", text(SPDValueText));
    out.emplace_back("HDG", text(HDGValueText));
    out.emplace_back("DATE", text(DateValueText));
    out.emplace_back("TIME", text(TimeValueText));
    out.emplace_back("refreshes", std::to_string(m_refreshes));
}

}
