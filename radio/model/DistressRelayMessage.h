#pragma once

#include "radio/model/DistressMessage.h"

namespace Simulation::DSCMessages {

// A distress alert relayed on behalf of another ship, named by its MMSI.
class DistressRelayMessage : public DistressMessage {
public:
    DistressRelayMessage() = default;

    std::string_view className() const override { return "DistressRelayMessage"; }

    std::string const& shipInDistress() const { return _shipInDistress; }
    void shipInDistress(std::string mmsi) { _shipInDistress = std::move(mmsi); }

    // "DISTRESSRELAY" + the addressee type name, such as "DISTRESSRELAYALLSHIPS".
    std::string getKeyForTable() const override;
    // An ACKDistressRelayMessage, as DistressMessage's plus the ship in distress.
    std::unique_ptr<DSCMessage> getMyACK() const override;

private:
    std::string _shipInDistress;
};

}
