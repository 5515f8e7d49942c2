#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Simulation {
class BaseDevice;
namespace VHF {
    class VHFDevice;
}
namespace ChannelsTables {
    class VHFChannel;
}
}

// A check of the radio's state for a simulation question, and the setting it starts from. Every
// condition works on the radio unit only; any other device fails every check and is left alone.
class Condition {
public:
    virtual ~Condition() = default;
    // Whether the condition holds on the radio; never changes it.
    virtual bool evaluate(Simulation::BaseDevice& device) const = 0;
    // Puts the radio into the condition's starting setting.
    virtual void initCondition(Simulation::BaseDevice& device) const = 0;
    // What a task checked by this condition starts from, on a radio just reset: the starting
    // setting where the condition stores one apart from its goal; by default nothing.
    virtual void startTask(Simulation::BaseDevice&) const { }

protected:
    Condition() = default;
    // The radio, or null (with a log line) when `device` is another instrument.
    static Simulation::VHF::VHFDevice* radio(Simulation::BaseDevice& device, char const* condition);
};

// The squelch level lies between two levels, both included; starts at `startLevel`.
class SQLCondition final : public Condition {
public:
    SQLCondition() = default;
    SQLCondition(float min, float max)
        : minLevel(min)
        , maxLevel(max)
    {
    }
    explicit SQLCondition(float start)
        : startLevel(start)
    {
    }
    bool evaluate(Simulation::BaseDevice& device) const override;
    // Sets the stored level only; the noise is not re-evaluated.
    void initCondition(Simulation::BaseDevice& device) const override;
    void startTask(Simulation::BaseDevice& device) const override { initCondition(device); }

    float minLevel { 0 };
    float maxLevel { 0 };
    float startLevel { 0 };
};

// The current channel plan is "Int", "USA" or "CAN".
class CurrentTableCondition final : public Condition {
public:
    CurrentTableCondition() = default;
    explicit CurrentTableCondition(std::string table)
        : tableType(std::move(table))
    {
    }
    bool evaluate(Simulation::BaseDevice& device) const override;
    void initCondition(Simulation::BaseDevice& device) const override;

    std::string tableType;
};

// The radio is tuned to a channel, by its number text; starts on `startChannel`.
class CurrentChannelCondition final : public Condition {
public:
    bool evaluate(Simulation::BaseDevice& device) const override;
    void initCondition(Simulation::BaseDevice& device) const override;
    // Tunes `startChannel` when one is stored.
    void startTask(Simulation::BaseDevice& device) const override;

    std::string channelNumber;
    std::string startChannel;
};

// The current plan's tagged channels are exactly these channel objects, in this order.
class channelsTaggedCondition final : public Condition {
public:
    bool evaluate(Simulation::BaseDevice& device) const override;
    // There is no starting setting: logged, nothing changes.
    void initCondition(Simulation::BaseDevice& device) const override;

    std::vector<std::shared_ptr<Simulation::ChannelsTables::VHFChannel>> channelsTagged;
};

// The radio is on in normal operation, on its main channel screen (not off, not scanning, not in the
// DSC menus); `deviceOnState` names the radio event it starts with.
class deviceOnCondition final : public Condition {
public:
    bool evaluate(Simulation::BaseDevice& device) const override;
    void initCondition(Simulation::BaseDevice& device) const override;

    std::string deviceOnState;
};

// The radio's current state is the state class named by `typeOfScan` ("VHFNormalScanState").
class scanCondition final : public Condition {
public:
    bool evaluate(Simulation::BaseDevice& device) const override;
    // There is no starting setting: logged, nothing changes.
    void initCondition(Simulation::BaseDevice& device) const override;

    std::string typeOfScan;
};
