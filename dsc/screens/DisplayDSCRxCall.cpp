/*
 * Turns received calls into the texts that several screens and logs share, and fills the rows
 * common to the screens derived from DisplayDSCRxCall. ReceivedCallTexts keeps no state: its
 * functions look up labels by key and join them. The display methods write those texts and switch
 * captions together with their values, so a row does not keep a caption without its value.
 */
#include "dsc/screens/DisplayDSCRxCall.h"

#include "dsc/screens/DisplayDSCDistressCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/EnumNames.h"

#include <array>

namespace Simulation::VHF {

using DSCMessages::DSCMessage;
using DSCMessages::DSCMessageCategory;

namespace {
    // A category's label keys: as a call's category field shows it, and as the kind of call.
    struct CategoryKeys {
        DSCMessageCategory category;
        // Key used by category(), and through it by the acknowledgement lines.
        char const* call;
        // Key used by categoryName().
        char const* kind;
    };

    constexpr std::array<CategoryKeys, 4> kCategoryKeys { {
        { DSCMessageCategory::ROUTINE, "DSCCallRoutinelbl", "DSCKindRoutinelbl" },
        { DSCMessageCategory::SAFETY, "DSCCallSafetylbl", "DSCKindSafetylbl" },
        { DSCMessageCategory::URGENCY, "DSCCallUrgencylbl", "DSCKindUrgencylbl" },
        { DSCMessageCategory::DISTRESS, "DSCCallDistresslbl", "DSCKindDistresslbl" },
    } };

    // The category's text by one of its keys; empty for a value outside the four.
    std::string categoryLabel(DSCMessageCategory category, char const* CategoryKeys::*key)
    {
        // The member pointer picks the column: SAFETY with &CategoryKeys::kind gives the text of
        // "DSCKindSafetylbl", with &CategoryKeys::call that of "DSCCallSafetylbl".
        for (auto const& keys : kCategoryKeys)
            if (keys.category == category)
                return screenLabel(keys.*key);
        return {};
    }
}

std::string ReceivedCallTexts::senderLine(std::string const& mmsi, std::string const& name)
{
    // checkLenght gets the bare name, so whatever generateName adds comes on top of the shortened
    // length. The blank is added even when the name is empty.
    return mmsi + " " + Display::generateName(Display::checkLenght(name));
}

std::string ReceivedCallTexts::category(DSCMessageCategory category) { return categoryLabel(category, &CategoryKeys::call); }

std::string ReceivedCallTexts::addresseeType(DSCMessage const& message)
{
    using DSCMessages::Addressees::AddresseeType;
    switch (message.addressee().addresseeType()) {
    case AddresseeType::INDIVIDUAL:
        return screenLabel("DSCKindIndividuallbl");
    case AddresseeType::ALLSHIPS:
        return screenLabel("DSCKindAllShipslbl");
    case AddresseeType::GROUP:
        return screenLabel("DSCKindGrouplbl");
    default:
        // Kinds a VHF set never sends or receives keep their record names.
        return enumName(message.addressee().addresseeType());
    }
}

std::string ReceivedCallTexts::categoryName(DSCMessageCategory category) { return categoryLabel(category, &CategoryKeys::kind); }

std::string ReceivedCallTexts::kind(char const* key) { return screenLabel(key); }

std::string ReceivedCallTexts::ackCategory(DSCMessages::ACKDSCMessage const& message)
{
    // The word order is fixed here for every language: the acknowledgement word, the category,
    // then able when ack() is true or unable when it is false.
    return screenLabel("DSCKindAcklbl") + " " + category(message.category()) + " " + screenLabel(message.ack() ? "DSCRxAblelbl" : "DSCRxUnablelbl");
}

std::string ReceivedCallTexts::distressAckCategory(DSCMessages::DistressMessage const& message)
{
    // The category is fixed to DISTRESS and not read from the message; only the nature varies.
    return screenLabel("DSCKindAcklbl") + " " + category(DSCMessageCategory::DISTRESS) + " " + natureOfDistressText(static_cast<int>(message.natureType()));
}

std::string ReceivedCallTexts::workingChannel(DSCMessage const& message)
{
    // A call that proposes no working channel shows none in the language in use, never an empty
    // field nor the channel's record name.
    auto const& channel = message.subSequentChannel();
    // The null test must come first, as the second test dereferences the channel. A null channel
    // or one numbered "none" gives noChannel(); a channel numbered "06" gives "06".
    return !channel || channel->channelNumber() == kNoChannelNumber ? noChannel() : channel->channelNumber();
}

std::string ReceivedCallTexts::noChannel()
{
    // If the label has no text, the record name stands in, so the result is never empty.
    std::string text = screenLabel("DSCNoChannellbl");
    return text.empty() ? std::string(kNoChannelNumber) : text;
}

// Accepts both forms because a field may hold the record name or the text written by
// workingChannel(). An empty string does not count as none.
bool ReceivedCallTexts::isNoChannel(std::string const& shown) { return shown == kNoChannelNumber || shown == noChannel(); }

std::string ReceivedCallTexts::distressTime(DSCMessages::DistressMessage const& message)
{
    // An alert that carries no time at all shows as one whose time is unknown, never a blank field.
    return message.distressTimeUnkwon() || message.distressTime().empty() ? std::string("88:88") : message.distressTime();
}

void DisplayDSCRxCall::describe(Engine::Description& out) const
{
    // The base's entries come first; the two added below are read back from the labels, so they
    // report what is shown and not the message.
    Display::describe(out);
    out.emplace_back("callType", labelText(labelCallType));
    out.emplace_back("channel", labelText(labelChTraffic));
}

void DisplayDSCRxCall::showShipInDistress(bool shown)
{
    // The caption is fetched through the virtual because each derived screen holds it under its
    // own name, while the value label is in this class.
    setLabelActive(shipInDistressCaption(), shown);
    setLabelActive(labelIDShipDistress, shown);
}

void DisplayDSCRxCall::showAddressee(bool shown)
{
    setLabelActive(labelSetTo, shown);
    setLabelActive(LabelTo, shown);
}

void DisplayDSCRxCall::showTimeAndPosition(bool shown)
{
    // Pointers are listed because an initializer list cannot hold references; this also avoids
    // copying the six labels.
    for (LabelRef const* label : { &labelTimePos, &labelLatitude, &labelLongitude, &labelSetTimePos, &labelSetLatitude, &labelSetLongitude })
        setLabelActive(*label, shown);
}

void DisplayDSCRxCall::setCategoryCaption(bool nature)
{
    // The caption is looked up by name on each call instead of being held as a field; a screen
    // without that object is left as it is.
    if (auto* caption = screenObject(gameObject(), "LabelSetCategory"))
        setLabelText(caption->ref(), screenLabel(nature ? "DSCDistressNatureCaptionlbl" : "DSCRxCategoryCaptionlbl"));
}

void DisplayDSCRxCall::fillDistress(DSCMessages::DistressMessage const& message)
{
    setCategoryCaption(true);
    setLabelText(labelCategory, natureOfDistressText(static_cast<int>(message.natureType())));
    setLabelText(labelTimePos, ReceivedCallTexts::distressTime(message));
    setLabelText(labelChTraffic, ReceivedCallTexts::workingChannel(message));
    // The position may be null. Both labels are then written as empty, so the coordinates of an
    // earlier call do not stay on the screen.
    auto const& position = message.distressPosition();
    setLabelText(labelLatitude, position ? position->latitudeForDisplay() : std::string());
    setLabelText(labelLongitude, position ? position->longitudeForDisplay() : std::string());
    showTimeAndPosition(true);
}

}
