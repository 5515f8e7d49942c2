/*
 * Copies an acknowledgement and derives its texts: the table key from the addressee type, the
 * category line from the category and the ack flag.
 */
#include "radio/model/ACKDSCMessage.h"

#include <algorithm>
#include <cctype>

namespace Simulation::DSCMessages {

std::unique_ptr<DSCMessage> ACKDSCMessage::clone() const
{
    auto copy = std::make_unique<ACKDSCMessage>();
    copyCommonInto(*copy);
    copy->_ack = true;
    return copy;
}

std::string ACKDSCMessage::getKeyForTable() const
{
    // Group and area addressees also get "ACKALLSHIPS".
    return addressee().addresseeType() == Addressees::AddresseeType::INDIVIDUAL ? "ACKINDIVIDUAL" : "ACKALLSHIPS";
}

std::string ACKDSCMessage::setAbleCategory() const
{
    std::string category = enumName(this->category());
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(category.begin(), category.end(), category.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "ack " + category + (_ack ? " able to comply" : " unable to comply");
}

}
