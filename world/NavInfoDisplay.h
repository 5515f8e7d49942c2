#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/WeakRef.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Simulation {

class ChangeSkybox;
class StationBoat;

// The navigation-data panel of the simulation screen: once a second, while its object is active,
// the yacht's true position (whatever the plotter shows, even switched off), its speed and
// heading, and the computer's local date and time.
class NavInfoDisplay final : public Engine::Component {
public:
    std::string typeName() const override { return "NavInfoDisplay"; }
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<Engine::Text> LATValueText;
    Engine::WeakRef<Engine::Text> LONValueText;
    Engine::WeakRef<Engine::Text> SPDValueText;
    Engine::WeakRef<Engine::Text> HDGValueText;
    Engine::WeakRef<Engine::Text> TimeValueText;
    Engine::WeakRef<Engine::Text> DateValueText;
    // The yacht's station; the object tagged "Player" when not set.
    Engine::WeakRef<StationBoat> station;
    // The language code of the date ("ES" puts the day first); the trainee's when empty.
    std::string languageCode;

    // "03 kt" for 3.2 kn ahead or astern: the nearest whole knots (halves away from zero), two
    // digits at least.
    static std::string speedText(float knots);
    // "005º": the whole degrees, three digits at least.
    static std::string headingText(float degrees);
    // "dd/MM/yyyy" in Spanish, "MM/dd/yyyy" otherwise; "HH:mm:ss".
    static std::string dateText(Engine::DateTime const& t, std::string_view languageCode);
    static std::string timeText(Engine::DateTime const& t);

    // Fills the labels once.
    void refresh();
    int refreshes() const { return m_refreshes; }

protected:
    void onStart() override;

private:
    Engine::Routine updateInfo();
    std::string code() const;

    int m_refreshes { 0 };
    // The sky changer whose clock the panel shows, looked for once.
    Engine::WeakRef<ChangeSkybox> m_sky;
    bool m_skyLooked { false };
};

}
