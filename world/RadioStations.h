#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "radio/model/ChannelTypeTable.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/Position.h"
#include "radio/model/VHFDSCTransmission.h"
#include "radio/reception/VHFNPCRX.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Simulation {

class Navigation;

// A party on the air in the sea scene: a name, an MMSI, an antenna height and a geographic position
// kept in step with its place in the scene (the scene origin plus metres turned into degrees).
class BaseStation : public Engine::Component {
public:
    BaseStation();

    std::string typeName() const override { return "BaseStation"; }
    // name, mmsi, antennaHeigth, latitude, longitude.
    void describe(Engine::Description& out) const override;

    Position& position() { return *_position; }
    Position const& position() const { return *_position; }
    std::string const& stationName() const { return _stationName; }
    std::string const& mmsi() const { return _mmsi; }
    float AntennaHeigth() const { return antennaHeigth; }
    void AntennaHeigth(float metres) { antennaHeigth = metres; }

    // Scene data.
    std::string _stationName;
    std::string _mmsi;
    float antennaHeigth { 6 };

    // The position from the object's world place: z gives the latitude, x the longitude.
    void refreshPosition();

protected:
    void onCreate() override;

    Engine::Transform* m_transform { nullptr };
    std::unique_ptr<Position> _position;
};

// The own yacht: publishes its position, heading and speed every physics step; its radio is the
// trainee's radio unit.
class StationBoat final : public BaseStation {
public:
    std::string typeName() const override { return "StationBoat"; }
    void describe(Engine::Description& out) const override;

    // Degrees, the hull's yaw in [0, 360).
    float heading { 0 };
    // Knots, negative going astern.
    float speed { 0 };

    virtual void refresh();

protected:
    void onCreate() override;
    void onFixedUpdate() override { refresh(); }

private:
    Navigation* m_navigation { nullptr };
};

// A computer-controlled station: hears every DSC call the radio sends through a receiver of its own
// and answers the calls meant for it by itself, 1 to 4 s later, through the send hook.
class BaseStationNPC : public BaseStation {
public:
    using SendMessageDLG = std::function<void(std::shared_ptr<VHF::RadioTransmission> tx)>;
    using IsAllowedToResponseDLG = std::function<bool()>;
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    BaseStationNPC();

    std::string typeName() const override { return "BaseStationNPC"; }
    // The base lines, then answered (count) and one line per answer sent or pending.
    void describe(Engine::Description& out) const override;

    VHF::NPC::VHFNPCRX vhfRX;
    // Delivers the station's transmissions to the own radio.
    SendMessageDLG onSendMessageDSC;
    // Asked before every automatic answer; the running exercise may switch answers off.
    IsAllowedToResponseDLG isAllowedToReponse;

    ChannelsTables::ChannelTypeTable* Channels() const { return channels; }
    void Channels(ChannelsTables::ChannelTypeTable* table) { channels = table; }

    // Hands one transmission to the station's receiver.
    void rxTransmission(VHF::RadioTransmission const& tx);
    // Binds the receiver's inputs to this station.
    void init();

    virtual void onMessageReception(MessagePtr message);
    virtual bool isCoastalStation() const { return false; }

    // Fills an answer from the call and starts its delayed transmission.
    void completeMessage(DSCMessages::DSCMessage const& message, MessagePtr responseMessage);
    // The working channel an answer proposes: a ship able to comply, answering a call that proposes
    // a working channel, confirms that channel; every other answer (the coast station's, a test or
    // position reply, an answer to a call proposing none) proposes 02 of the international plan.
    DSCMessages::DSCMessage::ChannelPtr answerChannel(DSCMessages::DSCMessage const& message, DSCMessages::DSCMessage const& responseMessage) const;

    struct Answer {
        std::string what; // class name and addressee
        int delaySeconds { 0 };
    };
    // Answers already sent, oldest first.
    std::vector<Answer> const& answered() const { return m_answered; }
    int pendingAnswers() const { return routineCount("sendMessage"); }

protected:
    float getAntennaHeight() const { return antennaHeigth; }
    static float getSQLLevel() { return 0; }
    static float getRXSensitivity() { return -120; }
    Position onGetCurrentPosition() const { return position(); }

    // Waits a whole number of seconds drawn from 1 to 4, then sends.
    Engine::Routine sendMessage(std::shared_ptr<VHF::VHFDSCTransmission> tx);

    ChannelsTables::ChannelTypeTable* channels { nullptr };

private:
    bool allowed() const { return isAllowedToReponse && isAllowedToReponse(); }
    std::vector<Answer> m_answered;
};

// The coast station: also acknowledges distress alerts; its position is fixed once the scene starts.
class CoastalStation final : public BaseStationNPC {
public:
    std::string typeName() const override { return "CoastalStation"; }
    void onMessageReception(MessagePtr message) override;
    bool isCoastalStation() const override { return true; }
};

// Another ship: its position follows its object every physics step.
class StationBoatNPC final : public BaseStationNPC {
public:
    std::string typeName() const override { return "StationBoatNPC"; }

    void refresh() { refreshPosition(); }

protected:
    void onFixedUpdate() override { refresh(); }
};

}
