#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/model/Position.h"

#include <memory>
#include <string>

namespace Simulation::DSCMessages {

// A distress alert: the nature of distress, the time ("HH:mm", or "88:88" when unknown) and the
// position of the ship in distress. Root of the distress family (acknowledgement, relay, relay
// acknowledgement, cancel).
class DistressMessage : public DSCMessage {
public:
    // The position of the alert is shared, not copied: its copies and the relay acknowledgement refer to
    // the very position object of the alert; the distress acknowledgement holds a copy of it.
    using PositionPtr = std::shared_ptr<Position>;

    // UNDESIGNATED, no time, an unknown position.
    DistressMessage();

    std::string_view className() const override { return "DistressMessage"; }

    DistressNatureType natureType() const { return _natureType; }
    void natureType(DistressNatureType value) { _natureType = value; }
    std::string const& distressTime() const { return _distressTime; }
    void distressTime(std::string time) { _distressTime = std::move(time); }
    PositionPtr const& distressPosition() const { return _distressPosition; }
    // Must not be null.
    void distressPosition(PositionPtr position);

    // True only for another message of the distress family with the same nature of distress that also
    // passes DSCMessage::equals (so of the same exact class).
    bool equals(DSCMessage const& message) const override;
    // A new empty DistressMessage, for every class of the family.
    std::unique_ptr<DSCMessage> createNewInstance() const override;
    // The common members plus nature, time and the same position object.
    std::unique_ptr<DSCMessage> clone() const override;
    // "DISTRESSALLSHIPS", whatever the addressee.
    std::string getKeyForTable() const override;
    // An ACKDistressMessage (ack false) with the working channel, a copy of the position, time and nature.
    std::unique_ptr<DSCMessage> getMyACK() const override;

    // "ack distress " + the nature-of-distress text ("ack distress flooding"); a nature outside the
    // radio's texts gives "ack distress ".
    virtual std::string setACKCategory() const;
    // True when the time is exactly "88:88".
    bool distressTimeUnkwon() const { return _distressTime == "88:88"; }

    // Whether a message belongs to the distress family, by its exact class name.
    static bool isDistressFamily(DSCMessage const& message);

protected:
    // Copies nature, time and the position reference into another member of the family.
    void copyDistressInto(DistressMessage& target) const;

private:
    DistressNatureType _natureType { DistressNatureType::UNDESIGNATED };
    std::string _distressTime;
    PositionPtr _distressPosition;
};

}
