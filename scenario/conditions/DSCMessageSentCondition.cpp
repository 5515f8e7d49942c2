#include "scenario/conditions/DSCMessageSentCondition.h"

#include "radio/model/ACKDSCMessage.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

namespace {
    using DSCMessages::ACKDSCMessage;
    using DSCMessages::DeniedReasonType;

    enum class Answer { Same,
        OtherAnswer,
        OtherReason };

    // Both answers to a call are acknowledgements of the same kind, category and addressee, so an
    // expected acknowledgement is also matched on its answer: able or unable to comply and, for
    // unable, the reason when the document names one. The right answer with another reason (or
    // none) is told apart, so that the trainee reads that the reason was what was wrong.
    Answer compareAnswer(DSCMessages::DSCMessage const& sent, DSCMessages::DSCMessage const& expected)
    {
        if (expected.className() != "ACKDSCMessage" || sent.className() != "ACKDSCMessage")
            return Answer::Same;
        auto const& want = static_cast<ACKDSCMessage const&>(expected);
        auto const& got = static_cast<ACKDSCMessage const&>(sent);
        if (got.ack() != want.ack())
            return Answer::OtherAnswer;
        if (want.ack() || want.reasonType() == DeniedReasonType::NOREASONGIVEN || got.reasonType() == want.reasonType())
            return Answer::Same;
        return Answer::OtherReason;
    }
}

bool DSCMessageSentCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    if (!radio || !message)
        return false;
    // The oldest matching call decides; a call of the right kind that proposed another working
    // channel does not end the search, a later one may still propose the expected channel.
    // What was nearest to the expected call tells the trainee what was wrong with it.
    std::string_view cause = "call";
    for (auto const& logged : radio->logs().txMemoryOthersMessages) {
        auto const& sent = logged.message();
        if (!sent || !sent->equals(*message))
            continue;
        Answer const answer = compareAnswer(*sent, *message);
        if (answer != Answer::Same) {
            cause = answer == Answer::OtherAnswer ? "reply" : "reason";
            continue;
        }
        if (subSequentChannel.empty())
            return true;
        if (sent->subSequentChannel() && sent->subSequentChannel()->channelNumber() == subSequentChannel)
            return true;
        if (cause == "call")
            cause = "channel";
    }
    // Any other call in the log, also one sent in an earlier step, is a wrong move: so is the
    // wrong answer to a call, and the right call proposing another working channel.
    if (throwFailNotEqual && !radio->logs().txMemoryOthersMessages.empty())
        manager.scenarioFailed(cause);
    return false;
}

}
