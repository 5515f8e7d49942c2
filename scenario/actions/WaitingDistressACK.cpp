/*
 * Brings the radio into the state that follows a sent distress alert without the trainee sending
 * one. The same message object is logged, shown on the resume-call label and given to the waiting
 * state, so all three refer to one alert.
 */
#include "scenario/actions/WaitingDistressACK.h"

#include "dsc/VHFDSCResumeCallState.h"
#include "dsc/VHFWaitingACKState.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::Scenario {

Engine::Routine WaitingDistressACK::executeAction(ScenarioManager& manager)
{
    VHF::VHFDevice* radio = bind(manager);
    if (!radio || !message)
        return oneFrame();
    using VHF::VHFStateEvents;
    // The alert goes out from wherever the radio's position record says, and follows it.
    message->distressPosition(radio->currentPosTimeData().position());
    radio->logs().txMemoryDistressMessages.emplace_back(message);
    radio->display().show(radio->screens().displayMain);
    radio->changeState(VHFStateEvents::VHFDSCRESUMECALLEVENT);
    if (auto* resume = dynamic_cast<VHF::VHFDSCResumeCallState*>(radio->getState(VHFStateEvents::VHFDSCRESUMECALLEVENT)))
        resume->loadWaitingLabel(message);
    // The resume state is entered and given its label first; this second change makes waiting for
    // the acknowledgement the state asked for last, before the distress circuit starts.
    radio->changeState(VHFStateEvents::VHFWAITINGACKEVENT);
    if (auto* waiting = dynamic_cast<VHF::VHFWaitingACKState*>(radio->getState(VHFStateEvents::VHFWAITINGACKEVENT))) {
        waiting->isAckDistress = true;
        waiting->distressMessage = message;
    }
    radio->dsc().startDistressCircuit();
    return oneFrame();
}

}
