/*
 * Holds what the log's message screens share: the position in the list, the message last shown,
 * and the switching of caption and value labels. shownMessage fetches the entry at currentIndex
 * and remembers it, showsEntryOf later tells whether that entry is still in place, and
 * commonEnding writes the counter and the unread mark. The list is passed in on each call and not
 * kept.
 */
#include "dsc/screens/DisplayDSCLogMessage.h"

#include "dsc/screens/DisplayDSCDistressCall.h"
#include "dsc/screens/DisplayDSCRxCall.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/MenuAgenda.h"

namespace Simulation::VHF {

void DisplayDSCLogMessage::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("index", labelText(labelMessageNumber));
    out.emplace_back("callType", labelText(LabelCallType));
    out.emplace_back("channel", isLabelActive(LabelChTraffic) ? labelText(LabelChTraffic) : std::string("(hidden)"));
    out.emplace_back("unread", isLabelActive(labelNewMessage) ? "true" : "false");
}

// Hides time and position explicitly, since a distress entry shown before may have left them on.
void DisplayDSCLogMessage::showAsOrdinaryCall(DSCMessages::DSCMessage const& message)
{
    setLabelText(LabelChTraffic, ReceivedCallTexts::workingChannel(message));
    showCategory(true);
    showChannel(true);
    showTime(false);
    showPosition(false);
}

void DisplayDSCLogMessage::initDisplay()
{
    _currentOption = 1;
    currentIndex = 0;
}

std::string DisplayDSCLogMessage::findName(ItemList const& menuItems, std::string const& mmsi)
{
    return MenuAgenda::nameOf(menuItems, mmsi);
}

bool DisplayDSCLogMessage::showsEntryOf(MessageList const& list) const
{
    // The range check comes before the cast to size_t, which would turn a negative index into a
    // huge one.
    if (!indexInRange(list))
        return false;
    auto const& message = list[static_cast<std::size_t>(currentIndex)].message();
    // Compares the message objects, not their contents: if a new entry pushes the shown one from
    // index 0 to 1, this gives false. The null test keeps an empty entry from matching when
    // m_shown has nothing to lock.
    return message && message == m_shown.lock();
}

std::shared_ptr<DSCMessages::DSCMessage> DisplayDSCLogMessage::shownMessage(MessageList const& list)
{
    auto message = indexInRange(list) ? list[static_cast<std::size_t>(currentIndex)].message() : nullptr;
    // Remembered even when null, so an index out of range also clears what showsEntryOf compares
    // with.
    m_shown = message;
    return message;
}

void DisplayDSCLogMessage::showPair(LabelRef const& caption, LabelRef const& value, bool shown)
{
    setLabelActive(caption, shown);
    setLabelActive(value, shown);
}

void DisplayDSCLogMessage::showPosition(bool shown)
{
    showPair(LabelSetLatitude, LabelLatitude, shown);
    showPair(LabelSetLongitude, LabelLongitude, shown);
}

void DisplayDSCLogMessage::setCategoryCaption(bool nature)
{
    setLabelText(LabelSetCategory, screenLabel(nature ? "DSCDistressNatureCaptionlbl" : "DSCRxCategoryCaptionlbl"));
}

// Fills the time, channel and position rows; the category row is switched on here, but its text
// and caption are not set.
void DisplayDSCLogMessage::fillDistress(DSCMessages::DistressMessage const& message)
{
    setLabelText(LabelTimePos, ReceivedCallTexts::distressTime(message));
    setLabelText(LabelChTraffic, ReceivedCallTexts::workingChannel(message));
    auto const& position = message.distressPosition();
    // A missing position writes empty texts, so the coordinates of the entry shown before do not
    // remain.
    setLabelText(LabelLatitude, position ? position->latitudeForDisplay() : std::string());
    setLabelText(LabelLongitude, position ? position->longitudeForDisplay() : std::string());
    showCategory(true);
    showTime(true);
    showChannel(true);
    showPosition(true);
}

void DisplayDSCLogMessage::commonEnding(MessageList const& list)
{
    // The index counts from 0 and the display from 1: index 0 in a list of four reads 1/4.
    setLabelText(labelMessageNumber, std::to_string(currentIndex + 1) + "/" + std::to_string(list.size()));
    // An index out of range counts as not unread, which hides the mark.
    bool const unread = indexInRange(list) && !list[static_cast<std::size_t>(currentIndex)].isRead();
    setLabelActive(labelNewMessage, unread);
}

}
