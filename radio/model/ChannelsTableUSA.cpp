#include "radio/model/ChannelsTableUSA.h"

namespace Simulation::ChannelsTables {

ChannelsTableUSA::ChannelsTableUSA()
{
    ChannelTypeTable("USA");
    addPlanChannel("01A", false);
    addPlanChannel("05A", false);
    addPlanChannel("06", false);
    addPlanChannel("07A", false);
    addPlanChannel("08", false);
    addPlanChannel("09", false);
    addPlanChannel("10", false);
    addPlanChannel("11", false);
    addPlanChannel("12", false);
    addPlanChannel("13", false);
    addPlanChannel("14", false);
    addPlanChannel("16", false);
    addPlanChannel("17", false);
    addPlanChannel("18A", false);
    addPlanChannel("19A", false);
    addPlanChannel("20", true);
    addPlanChannel("20A", false);
    addPlanChannel("21A", false);
    addPlanChannel("22A", false);
    addPlanChannel("23A", false);
    addPlanChannel("24", true);
    addPlanChannel("25", true);
    addPlanChannel("26", true);
    addPlanChannel("27", true);
    addPlanChannel("28", true);
    addPlanChannel("63A", false);
    addPlanChannel("65A", false);
    addPlanChannel("66A", false);
    addPlanChannel("67", false);
    addPlanChannel("68", false);
    addPlanChannel("69", false);
    addPlanChannel("71", false);
    addPlanChannel("72", false);
    addPlanChannel("73", false);
    addPlanChannel("74", false);
    addPlanChannel("77", false);
    addPlanChannel("78A", false);
    addPlanChannel("79A", false);
    addPlanChannel("80A", false);
    addPlanChannel("81A", false);
    addPlanChannel("82A", false);
    addPlanChannel("83A", false);
    addPlanChannel("84", true);
    addPlanChannel("85", true);
    addPlanChannel("86", true);
    addPlanChannel("87", false);
    addPlanChannel("88A", false);
    setFixedLowPower({ "10", "11", "17" });
}

}
