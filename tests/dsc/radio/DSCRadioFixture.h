#pragma once

#include "dsc/screens/DSCScreens.h"
#include "dsc/screens/ScreenTexts.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Text.h"
#include "radio/model/RadioTransmission.h"
#include "radio/model/VHFDSCTransmission.h"
#include "radio/states/VHFBaseState.h"
#include "tests/radio/common/RadioPanelFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <string>
#include <vector>

namespace DSCTest {

// What the DSC tests name: the radio and its keys, the calls and their addressees.
using namespace Simulation;
using namespace Simulation::VHF;
using namespace Simulation::DSCMessages;
using Simulation::DSCMessages::Addressees::Addressee;
using Simulation::DSCMessages::Addressees::AddresseeType;
using Key = Simulation::VHF::VHFButtonIDEnum;

// The labels of one language of the shipped database, as the application state publishes them.
inline Engine::LabelMap shippedLabels(int language)
{
    SQLite::Database db(std::string(VHF_BINARY_DIR) + "/resources/BRIMDATA", SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT Key, Text FROM Labels WHERE IdLanguage = ?");
    q.bind(1, language);
    Engine::LabelMap labels;
    while (q.executeStep())
        labels.emplace(q.getColumn(0).getString(), q.getColumn(1).getString());
    return labels;
}

// The shipped panel set up as the bench sets it up (own MMSI 224000001, the four stations of the
// bench's address book, a send hook that records), switched on, with the English labels.
class DSCRadioFixture : public RadioTest::RadioPanelFixture {
protected:
    DSCRadioFixture()
        : RadioPanelFixture(RadioTest::PanelSetup::AsLoaded)
    {
        Engine::publishLabels(shippedLabels(1));
        Engine::AudioMixer::main().reset();
        vhf->mmsi("224000001");
        vhf->initializeDevice();
        vhf->onSendMessage = [this](std::shared_ptr<RadioTransmission> t) {
            sent.push_back(t);
            txOthersWhenSent.push_back(vhf->logs().txMemoryOthersMessages.size());
        };
        vhf->addElementToAgenda("Vigo Radio", "002241022");
        vhf->addElementToAgenda("Sirena", "224123456");
        vhf->addElementToAgenda("Gaviota", "224654321");
        vhf->addElementToAgenda("Flota", "022400001");
        vhf->keyDown(VHFButtonIDEnum::POWERONOFF);
        vhf->keyUp(VHFButtonIDEnum::POWERONOFF);
        runner.advance(0.1);
    }
    ~DSCRadioFixture() override { Engine::publishLabels({}); }

    std::string screen() const { return vhf->display().currentDisplayName(); }

    // How many times a clip has started playing since the fixture was made.
    static int plays(std::string_view clip)
    {
        auto const& history = Engine::AudioMixer::main().history();
        return static_cast<int>(std::count_if(history.begin(), history.end(), [&](auto const& r) { return r.clip == clip; }));
    }
    // The clips started, in order, among those named.
    static std::vector<std::string> playsOf(std::initializer_list<std::string_view> clips)
    {
        std::vector<std::string> out;
        for (auto const& r : Engine::AudioMixer::main().history())
            if (std::find(clips.begin(), clips.end(), r.clip) != clips.end())
                out.push_back(r.clip);
        return out;
    }

    static std::string textOf(LabelRef const& label) { return labelText(label); }
    static std::string textOf(Engine::GameObject& screen, std::string_view name)
    {
        auto* object = Simulation::VHF::screenObject(screen, name);
        auto* text = object ? object->getComponent<Engine::Text>() : nullptr;
        return text ? text->text : std::string("(missing)");
    }

    std::vector<std::shared_ptr<RadioTransmission>> sent;
    // The size of the sent-others log at each transmission.
    std::vector<std::size_t> txOthersWhenSent;
};

}
