#pragma once

#include <string_view>

namespace Simulation::VHF {

// The names under which the radio's states are registered and changed to. Each holds its own name,
// except VHFMANUALPOSREQUESTEVENT, whose text has one letter more; it is only ever used through this
// field, so registration and look-up agree.
struct VHFStateEvents {
    static constexpr std::string_view VHFOFFEVENT = "VHFOFFEVENT";
    static constexpr std::string_view VHFONEVENT = "VHFONEVENT";
    static constexpr std::string_view VHFMENUDSCEVENT = "VHFMENUDSCEVENT";
    static constexpr std::string_view VHFSCANEVENT = "VHFSCANEVENT";
    static constexpr std::string_view VHFSCANEVENTPRIORITY = "VHFSCANEVENTPRIORITY";
    static constexpr std::string_view VHFDWEVENT = "VHFDWEVENT";
    // Keys no state; never changed to.
    static constexpr std::string_view VHFDISTRESSEVENT = "VHFDISTRESSEVENT";
    static constexpr std::string_view VHFMENUDSCTXEVENT = "VHFMENUDSCTXEVENT";
    static constexpr std::string_view VHFMENUDSCMANUALSETEVENT = "VHFMENUDSCMANUALSETEVENT";
    static constexpr std::string_view VHFMENUDSCSETUPEVENT = "VHFMENUDSCSETUPEVENT";
    static constexpr std::string_view VHFMENUDSCMMSIAGENDAEVENT = "VHFMENUDSCMMSIAGENDAEVENT";
    static constexpr std::string_view VHFMENUDSCMMSIAGENDAEDITEVENT = "VHFMENUDSCMMSIAGENDAEDITEVENT";
    static constexpr std::string_view VHFMENUDSCPOSTIMEEDITEVENT = "VHFMENUDSCPOSTIMEEDITEVENT";
    static constexpr std::string_view VHFMENUDSCINTERNALTESTEVENT = "VHFMENUDSCINTERNALTESTEVENT";
    static constexpr std::string_view VHFMENUDSCLOGEVENT = "VHFMENUDSCLOGEVENT";
    static constexpr std::string_view VHFMENUDSCLOGRXACKEVENT = "VHFMENUDSCLOGRXACKEVENT";
    static constexpr std::string_view VHFDSCRESUMECALLEVENT = "VHFDSCRESUMECALLEVENT";
    static constexpr std::string_view VHFRECEPTIONEVENT = "VHFRECEPTIONEVENT";
    static constexpr std::string_view VHFWAITINGACKEVENT = "VHFWAITINGACKEVENT";
    static constexpr std::string_view VHFMANUALPOSREQUESTEVENT = "VHFMANUALPOSTREQUESTEVENT";
    static constexpr std::string_view VHFCANCELDISTRESSEVENT = "VHFCANCELDISTRESSEVENT";
    static constexpr std::string_view VHFMENUDSCTXPOSTIMEEDITEVENT = "VHFMENUDSCTXPOSTIMEEDITEVENT";
};

}
