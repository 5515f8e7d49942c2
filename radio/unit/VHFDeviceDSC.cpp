/*
 * Takes received DSC calls in and hands the calling operations to the installed DSC part.
 * createProcessors fills the table from call kind to processor, and createServices makes
 * dscServices, which carries the work out. A received call must pass the services check and the
 * address filter; it then goes to the processor found for its key and last into one of the radio's
 * two receive logs. The calling operations are thin forwarders that do nothing while dscServices
 * is null.
 */
#include "radio/unit/VHFDeviceDSC.h"

#include "engine/core/Log.h"
#include "radio/model/MenuAgenda.h"
#include "radio/unit/VHFDSCRegistration.h"
#include "radio/unit/VHFDSCServices.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

VHFDeviceDSC::VHFDeviceDSC(VHFDevice& radio)
    : m_radio(radio)
{
}

// Defaulted here and not in the header, because destroying dscServices needs the full
// VHFDSCServices type, which the header only forward declares.
VHFDeviceDSC::~VHFDeviceDSC() = default;

void VHFDeviceDSC::createProcessors()
{
    ableDLG = [this](MessagePtr m) { ableMessagesProcessor(std::move(m)); };
    ackDLG = [this](MessagePtr m) { ackMessagesProcessor(std::move(m)); };
    trafficDLG = [this](MessagePtr m) { trafficMessagesProcessor(std::move(m)); };
    autoACKDLG = [this](MessagePtr m) { automaticACKMessagesProcessor(std::move(m)); };
    individualACKDLG = [this](MessagePtr m) { individualACKMessagesProcessor(std::move(m)); };
    distressACKDLG = [this](MessagePtr m) { distressACKMessagesProcessor(std::move(m)); };
    // The keys must match what getKeyForTable returns. A kind with no entry runs no processor but
    // is still logged by onDSCMessageRx. For example, "SAFETYGROUP" finds trafficDLG, which ends
    // in dscServices->trafficMessagesProcessor.
    DSCMessageProcessors = {
        { "ROUTINEINDIVIDUAL", ableDLG },
        { "SAFETYINDIVIDUAL", ableDLG },
        { "URGENCYINDIVIDUAL", ableDLG },
        { "SAFETYALLSHIPS", trafficDLG },
        { "URGENCYALLSHIPS", trafficDLG },
        { "DISTRESSRELAYINDIVIDUAL", ackDLG },
        { "DISTRESSRELAYALLSHIPS", trafficDLG },
        { "DISTRESSALLSHIPS", trafficDLG },
        { "TESTINDIVIDUAL", autoACKDLG },
        { "ACKTESTINDIVIDUAL", autoACKDLG },
        { "ACKINDIVIDUAL", individualACKDLG },
        { "ACKDISTRESSALLSHIPS", distressACKDLG },
        { "POSREQUESTINDIVIDUAL", autoACKDLG },
        // A call to a group this radio belongs to is announced as a call proposing traffic: its
        // screen and the call alarm, and the choice of going to its working channel. A group call
        // asks for no acknowledgement, so none is offered.
        { "ROUTINEGROUP", trafficDLG },
        { "SAFETYGROUP", trafficDLG },
        { "URGENCYGROUP", trafficDLG },
    };
}

void VHFDeviceDSC::createServices()
{
    // With no factory installed dscServices stays null, the state that the forwarders and
    // onDSCMessageRx test for.
    if (auto create = installedVHFDSC().createServices)
        dscServices = create(m_radio);
}

void VHFDeviceDSC::onDSCMessageRx(MessagePtr message)
{
    if (!message)
        return;
    if (!dscServices) {
        Engine::Log::warning("DSC call from " + message->mmsiEmitter() + " dropped: the radio has no DSC part");
        return;
    }
    // A refused call stops here, so it reaches neither a processor nor a log.
    if (!dscServices->acceptsCall(*message))
        return;

    auto processor = DSCMessageProcessors.find(message->getKeyForTable());
    // The pointer is copied, not moved, into the processor, since message is still needed for the
    // log below.
    if (processor != DSCMessageProcessors.end() && processor->second)
        processor->second(message);

    // Filed after the processor, so a processor does not yet find the call in the log.
    (dscServices->filedAsDistress(*message) ? m_radio.logs().rxMemoryDistressMessages : m_radio.logs().rxMemoryOthersMessages).emplace_back(message);
}

std::string VHFDeviceDSC::findName(std::vector<std::shared_ptr<MenuItem>> const& menuItems, std::string const& mmsi)
{
    return MenuAgenda::nameOf(menuItems, mmsi);
}

// Defines a member that forwards to the dscServices operation of the same name. Parameter and
// argument are given separately so that a message can be moved on; both are left empty for
// operations that take nothing.
#define VHF_DSC_FORWARD(operation, parameter, argument) \
    void VHFDeviceDSC::operation(parameter)             \
    {                                                   \
        if (dscServices)                                \
            dscServices->operation(argument);           \
    }

VHF_DSC_FORWARD(ableMessagesProcessor, MessagePtr message, std::move(message))
VHF_DSC_FORWARD(ackMessagesProcessor, MessagePtr message, std::move(message))
VHF_DSC_FORWARD(trafficMessagesProcessor, MessagePtr message, std::move(message))
VHF_DSC_FORWARD(automaticACKMessagesProcessor, MessagePtr message, std::move(message))
VHF_DSC_FORWARD(individualACKMessagesProcessor, MessagePtr message, std::move(message))
VHF_DSC_FORWARD(distressACKMessagesProcessor, MessagePtr message, std::move(message))
VHF_DSC_FORWARD(sendMessage, MessagePtr message, std::move(message))
VHF_DSC_FORWARD(setAuxTable, MessagePtr const& aMessage, aMessage)
VHF_DSC_FORWARD(stopDSCCallAlarm, , )
VHF_DSC_FORWARD(startCallDownCount, , )
VHF_DSC_FORWARD(stopCallDownCount, , )
VHF_DSC_FORWARD(startDistressCircuit, , )
VHF_DSC_FORWARD(stopDistressCircuit, , )
VHF_DSC_FORWARD(powerOff, , )

#undef VHF_DSC_FORWARD

bool VHFDeviceDSC::isCoastalCall(DSCMessages::DSCMessage const& aMessage) const
{
    // Without services the answer is false for every call.
    return dscServices && dscServices->isCoastalCall(aMessage);
}

}
