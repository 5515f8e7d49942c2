#include "apps/vhf-trainer/TestScenes.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFile.h"

#include <string>

namespace {

// A beacon that flashes every half second of game time, for driving the engine by script.
class BeaconLight final : public Engine::Component {
public:
    std::string typeName() const override { return "BeaconLight"; }

    void describe(Engine::Description& out) const override
    {
        out.emplace_back("lit", m_lit ? "true" : "false");
        out.emplace_back("flashes", std::to_string(m_flashes));
    }

protected:
    void onStart() override { startRoutine("flashCR", flashCR()); }

private:
    Engine::Routine flashCR()
    {
        while (true) {
            co_await Engine::seconds(0.5);
            m_lit = !m_lit;
            if (m_lit)
                ++m_flashes;
        }
    }

    bool m_lit { false };
    int m_flashes { 0 };
};

}

void registerTestScenes(Engine::Runtime& runtime)
{
    // A small interface read from a scene file, for driving the UI by script.
    Engine::registerSceneFile(runtime.scenes(), "UiTest", "scenes/test/UiTest.xml");

    runtime.scenes().registerScene("EngineTest", [](Engine::Runtime& rt) {
        auto& beacon = rt.createObject("Beacon");
        beacon.addComponent<BeaconLight>();
        auto& hidden = rt.createObject("HiddenBeacon");
        hidden.addComponent<BeaconLight>();
        hidden.setActive(false);
    });
}
