/*
 * Fills a call-log menu in two separate steps. Lighting the screen writes the shared texts and
 * then the title whose key the subclass supplies; loadDisplay() writes the two counters through
 * countText(), so they show the numbers of its last call.
 */
#include "dsc/screens/DisplayDSCMemory.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "LabelDistress", "DSCLogDistresslbl" },
        { "LabelOthers", "DSCLogOtherslbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

void DisplayDSCMemory::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("distress", labelText(LabelDistressMessages));
    out.emplace_back("others", labelText(LabelOtherMessages));
}

void DisplayDSCMemory::onEnable()
{
    applyScreenTexts(gameObject(), kTexts);
    // The title needs its own table because its key comes from a virtual call, while kTexts is
    // fixed at compile time.
    ScreenText const title[] { { "Title", titleKey() } };
    applyScreenTexts(gameObject(), title);
}

// A total of 3 with 1 unread gives "3", the plural word, then "(1" with the singular word for new
// and ")". A total of 0 takes the plural.
std::string DisplayDSCMemory::countText(int total, int unread)
{
    // One call reads in the singular, as the trainee would say it ("1 call", "1 llamada").
    std::string text = std::to_string(total) + " " + screenLabel(total == 1 ? "DSCLogMessagelbl" : "DSCLogMessageslbl");
    if (unread > 0)
        text += " (" + std::to_string(unread) + " " + screenLabel(unread == 1 ? "DSCLogNewOnelbl" : "DSCLogNewslbl") + ")";
    return text;
}

void DisplayDSCMemory::loadDisplay(int totalOtherMessages, int totalDistressMessages, int newOtherMessages, int newDistressMessages)
{
    setLabelText(LabelDistressMessages, "");
    setLabelText(LabelOtherMessages, "");
    // Calls the trainee sent are none of them news to the trainee: that log counts them only.
    bool const unread = countsUnread();
    // Passing 0 as the unread count makes countText() leave out the bracketed part.
    setLabelText(LabelDistressMessages, countText(totalDistressMessages, unread ? newDistressMessages : 0));
    setLabelText(LabelOtherMessages, countText(totalOtherMessages, unread ? newOtherMessages : 0));
}

}
