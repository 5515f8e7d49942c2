/*
 * Builds a DSC message from the words of a script line, so that a scripted station can call the
 * radio. The first word picks the message class and the second gives the sender; parse then fills
 * in defaults and lets key=value words override them. Each key is checked against the kind of
 * message before the message is cast to the class that holds the field. Latitude and longitude are
 * collected along the way and stored after the loop, once both are known. Bad input ends in a
 * ScriptError, so a caller never receives a half-filled message.
 */
#include "dsc/bench/DSCCallScript.h"

#include "engine/script/ScriptDriver.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKDistressMessage.h"
#include "radio/model/ACKDistressRelayMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/ChannelsTableINT.h"
#include "radio/model/Decimal.h"
#include "radio/model/DistressCancelMessage.h"
#include "radio/model/DistressRelayMessage.h"
#include "radio/model/PositionRequestMessage.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace Simulation::VHF {

using namespace DSCMessages;
using Addressees::AddresseeType;

namespace {
    // Being noreturn, it lets callers use a checked value straight after the test, with no dummy
    // return.
    [[noreturn]] void fail(std::string const& what) { throw Engine::ScriptError("call: " + what); }

    std::unique_ptr<DSCMessage> make(std::string const& className)
    {
        // The table is built on first use and holds factories, not messages, so each call gets a
        // fresh object. Names must match exactly, case included.
        static const std::map<std::string, std::function<std::unique_ptr<DSCMessage>()>, std::less<>> kClasses {
            { "DSCMessage", [] { return std::make_unique<DSCMessage>(); } },
            { "TestMessage", [] { return std::make_unique<TestMessage>(); } },
            { "PositionRequestMessage", [] { return std::make_unique<PositionRequestMessage>(); } },
            { "ACKDSCMessage", [] { return std::make_unique<ACKDSCMessage>(); } },
            { "ACKTestMessage", [] { return std::make_unique<ACKTestMessage>(); } },
            { "ACKPosRequestMessage", [] { return std::make_unique<ACKPosRequestMessage>(); } },
            { "DistressMessage", [] { return std::make_unique<DistressMessage>(); } },
            { "DistressRelayMessage", [] { return std::make_unique<DistressRelayMessage>(); } },
            { "ACKDistressMessage", [] { return std::make_unique<ACKDistressMessage>(); } },
            { "ACKDistressRelayMessage", [] { return std::make_unique<ACKDistressRelayMessage>(); } },
            { "DistressCancelMessage", [] { return std::make_unique<DistressCancelMessage>(); } },
        };
        auto it = kClasses.find(className);
        if (it == kClasses.end())
            fail("unknown message class " + className);
        return it->second();
    }

    template <class E>
    E enumValue(std::string const& key, std::string const& value)
    {
        // Names come from enumFromName, so a value it does not recognise is reported together with
        // the key it was given for.
        auto parsed = enumFromName<E>(value);
        if (!parsed)
            fail("bad " + key + "= value " + value);
        return *parsed;
    }

    Decimal degrees(std::string const& key, std::string const& value, int limit)
    {
        auto parsed = Decimal::parse(value);
        // The limits themselves are allowed: with a limit of 90, both 90 and -90 pass and 90.5
        // fails.
        if (!parsed || *parsed > Decimal(limit) || *parsed < Decimal(-limit))
            fail("bad " + key + "= value " + value + " (decimal degrees within +-" + std::to_string(limit) + ")");
        return *parsed;
    }

    bool isTime(std::string const& text)
    {
        // The length test comes first because the fixed positions below rely on it. "07:45" gives
        // 7 and 45, "7:45" fails for its four characters, and "24:00" fails on the hour.
        if (text.size() != 5 || text[2] != ':')
            return false;
        for (int i : { 0, 1, 3, 4 })
            if (text[static_cast<std::size_t>(i)] < '0' || text[static_cast<std::size_t>(i)] > '9')
                return false;
        int hours = (text[0] - '0') * 10 + (text[1] - '0');
        int minutes = (text[3] - '0') * 10 + (text[4] - '0');
        // 88:88 is how a set sends an unknown time.
        return (hours <= 23 && minutes <= 59) || text == "88:88";
    }
}

bool DSCCallScript::isMMSI(std::string const& text)
{
    // Only the form is checked, nine ASCII digits, not whether the number belongs to a ship, group
    // or coast station.
    return text.size() == 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::shared_ptr<DSCMessage> DSCCallScript::parse(std::vector<std::string> const& args, std::string const& ownMMSI,
    ChannelsTables::ChannelsTable const& plan)
{
    // Class and sender are enough for a complete call; everything after them is optional.
    if (args.size() < 2)
        throw Engine::ScriptError(kUsage);
    std::shared_ptr<DSCMessage> message = make(args[0]);
    if (!isMMSI(args[1]))
        fail("the sender must be a nine-digit MMSI: " + args[1]);
    message->mmsiEmitter(args[1]);

    bool distressFamily = DistressMessage::isDistressFamily(*message);
    // These defaults are set before the keys are read, so that category=, to= and able= can
    // replace them.
    message->category(distressFamily ? DSCMessageCategory::DISTRESS : DSCMessageCategory::ROUTINE);
    message->addressee(Addressees::Addressee(ownMMSI, AddresseeType::INDIVIDUAL));
    // An acknowledgement from the script is able to comply unless it says otherwise.
    if (message->isAck())
        static_cast<ACKDSCMessage&>(*message).ack(true);
    else if (message->isDistressACK())
        static_cast<ACKDistressMessage&>(*message).ack(true);

    // The two halves may come in either order, so they wait here until the loop has seen every
    // word.
    std::optional<Decimal> lat;
    std::optional<Decimal> lon;
    std::map<std::string, bool> seen;
    for (std::size_t i = 2; i < args.size(); ++i) {
        auto const& arg = args[i];
        // Only the first "=" splits the word: "a=b=c" gives key "a" and value "b=c". A word
        // starting with "=" has no key and is refused, while an empty value is left to the key's
        // own checks.
        auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0)
            fail("expected key=value, got " + arg);
        std::string key = arg.substr(0, eq);
        std::string value = arg.substr(eq + 1);
        // Looking up a new key inserts it as false, so the first use passes. A repeat is an error,
        // since otherwise the later value would silently win.
        if (seen[key])
            fail(key + "= given twice");
        seen[key] = true;

        // The prefix "group:" is six characters long, hence substr(6): "group:012345678" leaves
        // the nine digits to be checked as an MMSI.
        if (key == "to") {
            if (value == "all")
                message->addressee(Addressees::Addressee("", AddresseeType::ALLSHIPS));
            else if (value.rfind("group:", 0) == 0 && isMMSI(value.substr(6)))
                message->addressee(Addressees::Addressee(value.substr(6), AddresseeType::GROUP));
            else if (isMMSI(value))
                message->addressee(Addressees::Addressee(value, AddresseeType::INDIVIDUAL));
            else
                fail("bad to= value " + value + " (an MMSI, group:MMSI or all)");
        } else if (key == "category") {
            message->category(enumValue<DSCMessageCategory>(key, value));
        } else if (key == "channel") {
            if (value == "none") {
                message->subSequentChannel(nullptr);
            } else {
                // Other stations name the channels of the international plan, which the radio's
                // current plan may lack (02 in the USA plan).
                static ChannelsTables::ChannelsTableINT const international;
                // The current plan is asked first, so its own entry is used for a number both
                // plans hold.
                auto channel = plan.getChannel(value);
                if (!channel)
                    channel = international.getChannel(value);
                if (!channel)
                    fail("no channel " + value + " in the current plan nor the international one");
                message->subSequentChannel(channel);
            }
        } else if (key == "mode") {
            message->subsequentCommunication(enumValue<SubsequentCommunicationType>(key, value));
        } else if (key == "able") {
            if (value != "true" && value != "false")
                fail("bad able= value " + value + " (true or false)");
            // The two kinds of acknowledgement are reached through different classes, so each
            // needs its own test and cast.
            if (message->isAck())
                static_cast<ACKDSCMessage&>(*message).ack(value == "true");
            else if (message->isDistressACK())
                static_cast<ACKDistressMessage&>(*message).ack(value == "true");
            else
                fail("able= is for ACKDSCMessage and ACKDistressMessage");
        } else if (key == "reason") {
            if (!message->isAck())
                fail("reason= is for ACKDSCMessage");
            static_cast<ACKDSCMessage&>(*message).reasonType(enumValue<DeniedReasonType>(key, value));
        } else if (key == "nature") {
            if (!distressFamily)
                fail("nature= is for the distress family");
            static_cast<DistressMessage&>(*message).natureType(enumValue<DistressNatureType>(key, value));
        } else if (key == "lat" || key == "lon") {
            // One branch serves both keys, choosing the limit and the destination by name: lat=91
            // is refused, lon=91 accepted.
            if (!distressFamily && !message->isPosRequestACK())
                fail(key + "= is for the distress family and ACKPosRequestMessage");
            (key == "lat" ? lat : lon) = degrees(key, value, key == "lat" ? 90 : 180);
        } else if (key == "utc") {
            if (!distressFamily)
                fail("utc= is for the distress family");
            if (!isTime(value))
                fail("bad utc= value " + value + " (HH:mm)");
            static_cast<DistressMessage&>(*message).distressTime(value);
        } else if (key == "ship") {
            // Both relay kinds are then treated as DistressRelayMessage, the class that takes the
            // ship's number.
            if (!message->isDistressRelay() && !message->isDistressRelayACK())
                fail("ship= is for DistressRelayMessage and ACKDistressRelayMessage");
            if (!isMMSI(value))
                fail("bad ship= value " + value + " (a nine-digit MMSI)");
            static_cast<DistressRelayMessage&>(*message).shipInDistress(value);
        } else {
            // Unknown keys stop the script, so a misspelt one cannot pass as a default.
            fail("unknown key " + key);
        }
    }

    // With neither given, the message keeps the position it was created with.
    if (lat || lon) {
        if (!lat || !lon)
            fail("lat= and lon= go together");
        // The loop admitted lat= and lon= for two kinds only, so what is not distress here must be
        // a position reply. That one stores the position by value, the distress family through a
        // shared pointer.
        if (distressFamily)
            static_cast<DistressMessage&>(*message).distressPosition(std::make_shared<Position>(*lat, *lon));
        else
            static_cast<ACKPosRequestMessage&>(*message)._position = Position(*lat, *lon);
    }
    return message;
}

}
