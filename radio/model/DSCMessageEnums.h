/*
 * Defines the enumerated fields of a call and, for each enumeration, a table of its names. The
 * enumerators count up from zero without gaps, so each value is also the index of its name in the
 * matching table. The category names become part of the processor key built in getKeyForTable(),
 * so changing their spelling changes the keys.
 */
#pragma once

#include "radio/model/EnumNames.h"

namespace Simulation::DSCMessages {

enum class DSCMessageCategory {
    ROUTINE = 0,
    SAFETY = 1,
    URGENCY = 2,
    DISTRESS = 3,
};

enum class SubsequentCommunicationType {
    DATA = 0,
    J3E = 1,
    F1B = 2,
    F3EG3 = 3,
};

enum class DistressNatureType {
    UNDESIGNATED = 0,
    FIREEXPLOSION = 1,
    FLOODING = 2,
    COLLISION = 3,
    GROUNDING = 4,
    CAPSIZING = 5,
    SINKING = 6,
    DISABLEADRIFT = 7,
    ABANDONINGSHIP = 8,
    PIRACYATTACK = 9,
    MOB = 10,
    EPIRBEMMISION = 11,
};

enum class DeniedReasonType {
    NOREASONGIVEN = 0,
    CONGESTIONATMARITIMESWITCHINGCENTRE = 1,
    BUSY = 2,
    QUEUEINDICATION = 3,
    STATIONBARRED = 4,
    NOOPERATORAVAILABLE = 5,
    OPERATORTEMPUNAVAILABLE = 6,
    EQUIPMENTDISABLED = 7,
    UNABLETOUSEPROPOSEDCHANNEL = 8,
    UNABLETOUSEPROPOSEDMODE = 9,
};

}

namespace Simulation {

template <>
struct EnumNames<DSCMessages::DSCMessageCategory> {
    static constexpr std::array<std::string_view, 4> names { "ROUTINE", "SAFETY", "URGENCY", "DISTRESS" };
};

template <>
struct EnumNames<DSCMessages::SubsequentCommunicationType> {
    static constexpr std::array<std::string_view, 4> names { "DATA", "J3E", "F1B", "F3EG3" };
};

template <>
struct EnumNames<DSCMessages::DistressNatureType> {
    /* The size is written out, so a new enumerator needs a higher count and a name at the same
       position. Raising the count alone still compiles and leaves an empty name at the end, while
       one name too many fails to compile. */
    static constexpr std::array<std::string_view, 12> names { "UNDESIGNATED", "FIREEXPLOSION", "FLOODING", "COLLISION",
        "GROUNDING", "CAPSIZING", "SINKING", "DISABLEADRIFT", "ABANDONINGSHIP", "PIRACYATTACK", "MOB", "EPIRBEMMISION" };
};

template <>
struct EnumNames<DSCMessages::DeniedReasonType> {
    static constexpr std::array<std::string_view, 10> names { "NOREASONGIVEN", "CONGESTIONATMARITIMESWITCHINGCENTRE", "BUSY",
        "QUEUEINDICATION", "STATIONBARRED", "NOOPERATORAVAILABLE", "OPERATORTEMPUNAVAILABLE", "EQUIPMENTDISABLED",
        "UNABLETOUSEPROPOSEDCHANNEL", "UNABLETOUSEPROPOSEDMODE" };
};

}
