#pragma once

#include <array>
#include <string_view>

namespace Simulation::VHF {

// The radio's fixed values: option counts of the DSC screens, address-book types, the sentinels of
// position and time entry, the position-request and position-source codes, and the texts of the nature
// of distress and of the reasons for being unable to comply.
struct Constants {
    static constexpr int OPTIONS_DISPLAY_MENUDSC = 9;
    static constexpr int OPTIONS_DISPLAY_INDIVIDUAL = 3;
    static constexpr int OPTIONS_DISPLAY_SETUP = 7;
    static constexpr int OPTIONS_DISPLAY_MMSI = 4;
    static constexpr int OPTIONS_DISPLAY_SHIP_IN_DISTRESS = 4;
    // 12 natures, back, exit.
    static constexpr int OPTIONS_DISPLAY_NATURE_DISTRESS = 14;
    // 8 channels, more, back, exit.
    static constexpr int OPTIONS_DISPLAY_TRAFFIC_FREQ = 11;
    static constexpr int OPTIONS_DISPLAY_CALL = 3;
    static constexpr int OPTIONS_DISPLAY_POS_TIME = 4;
    static constexpr int OPTIONS_DISPLAY_ALL_SHIPS = 4;
    static constexpr int OPTIONS_DISPLAY_INTERNAL_TEST = 6;
    static constexpr int OPTIONS_DISPLAY_POS_REQUEST = 5;
    static constexpr int OPTIONS_DISPLAY_POS_SOURCE = 4;

    static constexpr std::string_view ITEM_TYPE_SHIP = "Ship";
    static constexpr std::string_view ITEM_TYPE_COAST = "Coastal";
    static constexpr std::string_view ITEM_TYPE_GROUP = "Group";
    // The MMSI placeholder of a call to a number keyed by hand.
    static constexpr std::string_view DEFAULT_MMSI = "999999999";

    // Highest index of the name-entry character cycle, after which it wraps to 0.
    static constexpr int CANT_ALPHANUMERIC_VALUES = 36;
    static constexpr int CANT_NUMERIC_VALUES = 10;

    // Cursor indexes of position and time entry.
    static constexpr int MAX_INDEX_DISPLAY_POSTIMEEDIT = 14;
    static constexpr int LAST_DIGIT_LATDEG_LABEL = 1;
    static constexpr int LAST_DIGIT_LATMIN_LABEL = 3;
    static constexpr int DIGIT_LATHEM_LABEL = 4;
    static constexpr int LAST_DIGIT_LONGDEG_LABEL = 7;
    static constexpr int LAST_DIGIT_LONGMIN_LABEL = 9;
    static constexpr int DIGIT_LONGHEM_LABEL = 10;
    static constexpr int LAST_DIGIT_UTC_HOUR_LABEL = 12;
    static constexpr int LAST_DIGIT_UTC_MINUTES_LABEL = 14;

    static constexpr int MAX_VALUE_DEG_LAT = 89;
    static constexpr int MAX_VALUE_MIN_LONG_LAT = 59;
    static constexpr int MAX_VALUE_DEG_LONG = 179;
    static constexpr int MAX_VALUE_UTC_HOUR = 23;
    static constexpr int MAX_VALUE_UTC_MINUTES = 59;

    static constexpr int UNKNOWN_DEG_LAT = 99;
    static constexpr int UNKNOWN_DEG_LONG = 999;
    static constexpr int UNKNOWN_MINUTES = 99;
    static constexpr int UNKNOWN_UTC_HOUR = 88;
    static constexpr int UNKNOWN_UTC_MINUTES = 88;

    static constexpr int POS_REQUEST_OFF = 1;
    static constexpr int POS_REQUEST_MANUAL = 2;
    static constexpr int POS_REQUEST_AUTO = 3;
    static constexpr int POS_SOURCE_MANUAL = 1;
    static constexpr int POS_SOURCE_GPS = 2;

    // Indexed by DistressNatureType.
    static constexpr std::array<std::string_view, 12> natureType { "undesignated", "fire,explosion", "flooding",
        "collision", "grounding", "capsizing", "sinking", "disable adrift", "abandoning ship", "piracy attack", "mob",
        "epirb emission" };

    // Indexed by DeniedReasonType.
    static constexpr std::array<std::string_view, 10> deniedReason { "no reason given", "congestion", "busy",
        "queue indication", "station barred", "no operator available", "operator temp unavailable",
        "equipment disabled", "unable to use proposed channel", "unable to use proposed mode" };

    // The text of a nature of distress; empty for a value outside the table (a document may carry any
    // number).
    static constexpr std::string_view natureTypeText(int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < natureType.size() ? natureType[static_cast<std::size_t>(index)] : std::string_view {};
    }
    // The text of a reason for being unable to comply; empty outside the table.
    static constexpr std::string_view deniedReasonText(int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < deniedReason.size() ? deniedReason[static_cast<std::size_t>(index)] : std::string_view {};
    }
};

}
