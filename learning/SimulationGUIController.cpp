#include "learning/SimulationGUIController.h"

#include "radio/model/ChannelsTable.h"
#include "radio/unit/BaseDeviceState.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

#include "engine/core/Log.h"

void SimulationGUIController::prepareRadio()
{
    if (m_prepared)
        return;
    if (!device) {
        Engine::Log::error("quiz: the quiz screen has no radio; simulation questions cannot be answered");
        return;
    }
    device->mmsi(mmsi);
    device->antennaHeigth = antennaHeigth;
    device->initializeDevice();
    // Setting the set up again keeps the squelch where it was turned; a task starts with it open.
    device->reception().SQLLevel(0.0f);
    m_prepared = true;
}

void SimulationGUIController::startTask(Question const& question)
{
    simulationQuestion = &question;
    prepareRadio();
    if (!m_prepared)
        return;
    // Switched off first, so that whatever runs on the radio (a scan, a DSC menu, a countdown) ends
    // as at a power-off before the set is built again.
    device->changeState(Simulation::VHF::VHFStateEvents::VHFOFFEVENT);
    device->initializeDevice();
    // Setting the set up again keeps the squelch where it was turned; a task starts with it open.
    device->reception().SQLLevel(0.0f);
    // A plan condition stores only its goal, so the plan stays the fresh radio's; a squelch or a
    // channel condition stores where its task starts.
    if (auto const* stored = dynamic_cast<SimulationAnswer const*>(question.answer.get()))
        for (auto const& way : stored->posibleAnswers)
            for (auto const& condition : way->conditions)
                condition->startTask(*device);
    // The knob shows the level the task starts from, so the trainee's first turn starts there too.
    device->reception().setSQLKnob(device->reception().SQLLevel() / 10.0f);
}

std::shared_ptr<Answer> SimulationGUIController::GetAnswer()
{
    auto answer = std::make_shared<SimulationAnswer>();
    answer->device = device.get();
    answer->answered = true;
    return answer;
}

void SimulationGUIController::describe(Engine::Description& out) const
{
    if (!device)
        return;
    out.emplace_back("radioState", device->currentState() ? std::string(device->currentState()->className()) : std::string("none"));
    out.emplace_back("channelPlan", device->channels().currentChannelsTable() ? std::string(device->channels().currentChannelsTable()->ChannelTypeTable()) : std::string());
    out.emplace_back("squelch", std::to_string(device->reception().SQLLevel()));
}
