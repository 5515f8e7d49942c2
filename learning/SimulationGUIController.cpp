#include "learning/SimulationGUIController.h"

#include "radio/model/ChannelsTable.h"
#include "radio/unit/BaseDeviceState.h"
#include "radio/unit/VHFDevice.h"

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
    m_prepared = true;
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
