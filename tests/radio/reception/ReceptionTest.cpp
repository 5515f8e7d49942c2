/*
 * Follows a transmission from its source to the callback that reports it. Distance, power and
 * antenna heights give a received level, which is compared with the receiver's sensitivity; voice
 * must also match the tuned channel and exceed the squelch, while calls skip both tests. The path
 * loss and squelch tables are checked first, since the receiver cases rely on their figures. The
 * receivers get their state through callbacks, so a case can change that state between two
 * transmissions.
 */
#include "radio/model/ChannelsTableINT.h"
#include "radio/model/TestMessage.h"
#include "radio/model/VHFAudioTransmission.h"
#include "radio/model/VHFDSCTransmission.h"
#include "radio/reception/PathLoss.h"
#include "radio/reception/S9LevelValues.h"
#include "radio/reception/VHFDeviceReceiver.h"
#include "radio/reception/VHFNPCRX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Simulation;
using namespace Simulation::VHF;
using Simulation::ChannelsTables::ChannelsTableINT;

namespace {

// 5 nautical miles due north of the origin, in degrees.
Decimal milesNorth(double miles) { return Decimal::fromDouble(15.0 + miles / 60.10793211575153); }

TEST(PathLoss, EgliModelAtTheRadiosPowerAndHeights)
{
    struct Case {
        double miles;
        double pathLoss;
        double received;
        S9LevelEnum level;
    };
    // The received level is the 44 dBm power less the path loss: 44 - 139.39 = -95.39. Going four
    // times as far, from 5 to 20 miles, adds about 24.1 dB. The 20 and 21 mile rows lie on either
    // side of the -120 dBm sensitivity.
    Case const cases[] = {
        { 5, 139.39, -95.39, S9LevelEnum::S9 },
        { 20, 163.48, -119.48, S9LevelEnum::S3 },
        { 21, 164.32, -120.32, S9LevelEnum::S2 },
        { 0, 0, 44, S9LevelEnum::S9 }, // the gain close in is cut to no loss
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.miles);
        RXSignalStrength signal = calculateSignalStrength(c.miles, 44, 6, 6, -120, 156);
        EXPECT_NEAR(signal.pathLoss, c.pathLoss, 0.005);
        EXPECT_NEAR(signal.rxSignalDbm, c.received, 0.005);
        EXPECT_EQ(signal.S9Level, c.level);
        EXPECT_EQ(signal.distance, c.miles);
    }
    EXPECT_NEAR(calculateSignalStrength(20.61, 44, 6, 6, -120, 156).rxSignalDbm, -120.0, 0.01);
}

TEST(S9LevelValues, SquelchLevelToThreshold)
{
    struct Case {
        float level;
        float dBm;
    };
    // Fractions are interpolated between whole levels: halfway from -117 to -111 gives -114 for
    // 4.5. Negative, NaN and above-12 levels all give the top threshold, -33.
    Case const cases[] = {
        { 0.2f, -123.2f },
        { 2.0f, -119.0f },
        { 4.5f, -114.0f },
        { 4.99f, -111.06f },
        { 5.0f, -111.0f },
        { 9.0f, -83.0f },
        { 10.2f, -69.0f },
        { 11.5f, -43.0f },
        { 12.0f, -33.0f },
        { 12.7f, -33.0f },
        { 40.0f, -33.0f },
        { -3.0f, -33.0f },
        { std::numeric_limits<float>::quiet_NaN(), -33.0f },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(S9LevelValues::SQLLevelToDBM(c.level), c.dBm, 0.001f);
    }
    // The S5 entry holds -117 while squelch level 5.0 gives -111, so the two numberings are not
    // interchangeable.
    EXPECT_EQ(S9LevelValues::findValue(S9LevelEnum::S5)->value, -117.0f);
    EXPECT_FALSE(S9LevelValues::findValue(static_cast<S9LevelEnum>(13)).has_value());
}

// A radio at 15°N 75°W, on with channel 16, sensitivity −120 dBm, antenna 6 m; it records what it
// passes on.
class RadioReceiverFixture : public ::testing::Test {
protected:
    // The lambdas read the fixture's members when called, so a test can change tuned, on, squelch
    // or own after this setup.
    void SetUp() override
    {
        receiver.getCurrentChannel = [this] { return tuned; };
        receiver.currentPosition = [this] { return *own; };
        receiver.isDeviceActive = [this] { return on; };
        receiver.antennaHeight = [] { return 6.0f; };
        receiver.rxSensitivity = [] { return -120.0f; };
        receiver.SQLLevel = [this] { return squelch; };
        receiver.MMSI = [] { return std::string("224000001"); };
        receiver.onDSCMessageReception = [this](std::shared_ptr<DSCMessages::DSCMessage> m) { calls.push_back(std::move(m)); };
        receiver.rxAudio = [this](RadioTransmission const& tx) { voices.push_back(tx.issuerID()); };
    }

    // The source lies due north of the receiver's starting point, so miles is the real distance
    // until own is moved. The default frequency is that of channel 16.
    template <typename T>
    T from(double miles, std::int32_t frequency = 156800000, float power = 44.0f)
    {
        T tx("Coast station");
        tx.frequency(frequency);
        tx.txPower(power);
        tx.antennaHeight(6.0f);
        tx.sourcePosition(Position(milesNorth(miles), -75));
        return tx;
    }

    // The default frequency differs from the tuned channel 16, so a call that arrives shows that
    // the channel was not considered.
    VHFDSCTransmission call(double miles, std::int32_t frequency = 156525000)
    {
        auto tx = from<VHFDSCTransmission>(miles, frequency);
        tx.message = std::make_shared<DSCMessages::TestMessage>();
        return tx;
    }

    ChannelsTableINT plan;
    // Members are initialised in declaration order, so plan must stay above tuned, which takes its
    // channel from it.
    std::shared_ptr<ChannelsTables::VHFChannel> tuned { plan.getChannel("16") };
    std::shared_ptr<Position> own { std::make_shared<Position>(15, -75) };
    bool on { true };
    float squelch { 2.0f };
    VHFDeviceReceiver receiver;
    std::vector<std::shared_ptr<DSCMessages::DSCMessage>> calls;
    std::vector<std::string> voices;
};

TEST_F(RadioReceiverFixture, HearsCallsWithinRangeOnAnyFrequencyAndSquelch)
{
    // Level 10.2 means -69 dBm, well above the -95.39 dBm of the call from 5 miles, so that call
    // arrives only if the squelch is ignored.
    squelch = 10.2f;
    tuned = plan.getChannel("06");
    receiver.RXTransmission(call(5));
    receiver.RXTransmission(call(20));
    receiver.RXTransmission(call(21)); // −120.32 dBm: below the sensitivity
    receiver.RXTransmission(call(0));
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(voices.empty());
}

TEST_F(RadioReceiverFixture, PlaysVoiceOnlyOnTheTunedChannelAboveTheSquelch)
{
    // About −100 dBm: 6.5 nautical miles at 44 dBm.
    receiver.RXTransmission(from<VHFAudioTransmission>(6.5));
    // Level 9 puts the threshold at -83 dBm, above the signal's -100; level 2, at -119, had let
    // the same signal through.
    squelch = 9.0f;
    receiver.RXTransmission(from<VHFAudioTransmission>(6.5));
    // The squelch is opened again so that the next transmission can be stopped only by its
    // channel.
    squelch = 2.0f;
    receiver.RXTransmission(from<VHFAudioTransmission>(6.5, 156300000)); // channel 06
    receiver.RXTransmission(from<VHFAudioTransmission>(21));
    EXPECT_EQ(voices.size(), 1u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RadioReceiverFixture, HearsNothingWhileOffOrUnwired)
{
    on = false;
    receiver.RXTransmission(call(1));
    receiver.RXTransmission(from<VHFAudioTransmission>(1));
    on = true;
    // With one callback unset the receiver must drop the transmission quietly, even though it is
    // switched on and in range.
    receiver.rxSensitivity = nullptr;
    receiver.RXTransmission(call(1));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(voices.empty());
}

TEST_F(RadioReceiverFixture, ReadsItsOwnPositionLiveAndDropsBrokenSignals)
{
    // Only the shared position moves and the receiver is not told, so it has to ask for its
    // position again on reception.
    own->setPosition(milesNorth(40), -75);
    receiver.RXTransmission(call(0)); // 40 miles apart now
    EXPECT_TRUE(calls.empty());
    own->setPosition(15, -75);

    auto noCall = call(1);
    noCall.message = nullptr;
    receiver.RXTransmission(noCall);
    // Comparisons with NaN are false, so a check that only rejects levels below the sensitivity
    // would let this signal pass.
    receiver.antennaHeight = [] { return -6.0f; }; // not-a-number path loss
    receiver.RXTransmission(call(1));
    EXPECT_TRUE(calls.empty());
}

TEST(VHFNPCRX, StationsAlwaysListenToCallsAndIgnoreVoice)
{
    NPC::VHFNPCRX station;
    // No channel or power-switch callback is wired here: the station answers those two questions
    // itself, as the last two checks confirm.
    station.currentPosition = [] { return Position(15, -75); };
    station.antennaHeight = [] { return 6.0f; };
    station.rxSensitivity = [] { return -120.0f; };
    station.SQLLevel = [] { return 12.0f; };
    int heard = 0;
    station.onDSCMessageReception = [&](std::shared_ptr<DSCMessages::DSCMessage> const&) { ++heard; };

    VHFDSCTransmission tx("224000001");
    tx.frequency(156800000);
    tx.txPower(44);
    tx.antennaHeight(6);
    // The source is at the station's own position, so there is no path loss and the call arrives
    // at the full 44 dBm.
    tx.sourcePosition(Position(15, -75));
    tx.message = std::make_shared<DSCMessages::TestMessage>();
    station.RXTransmission(tx);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(station.checkChannel(1));
    EXPECT_TRUE(station.isDeviceActive());
}

}
