/*
 * Runs `transmit` script lines through a ScriptDriver against the shipped radio panel and checks
 * both ends: the text the command prints and what the radio then holds in its reception. The
 * fixture hands the driver the panel's runner and a string stream, so command output collects in
 * `out` while time moves on the manual clock. Refused lines surface as ScriptError, whose text is
 * compared in full.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "engine/script/ScriptDriver.h"
#include "radio/bench/RadioScriptCommands.h"

#include <sstream>

namespace RadioTest {
namespace {

    class TransmitCommand : public RadioPanelFixture {
    protected:
        TransmitCommand()
            : driver(runner, out)
        {
            addRadioCommands(driver);
            // Squelch 5 puts the threshold at -111 dBm, so the 5 NM, 44 dBm, 6 m station, heard at
            // -95.39 dBm, opens it.
            vhf->reception().setSQLLevel(0.5f);
            powerOn();
        }
        // Gives the refusal's text, or "no error" when the line runs, so a wrongly accepted line
        // shows up as a text mismatch. An exception of another type passes through and fails the
        // test.
        std::string failure(std::string const& line)
        {
            try {
                driver.runLine(line);
            } catch (Engine::ScriptError const& e) {
                return e.what();
            }
            return "no error";
        }

        // Declared before `driver`, which is constructed with it, so the stream exists first and
        // is destroyed last.
        std::ostringstream out;
        Engine::ScriptDriver driver;
    };

    TEST_F(TransmitCommand, VoiceChunksFollowEachOtherAtThePaceOfTheScenarios)
    {
        driver.runLine("transmit voice Sirena 5 44 156800000 6 3");
        EXPECT_EQ(out.str(), "voice from Sirena: 3 chunks\n");
        EXPECT_TRUE(voicePlaying("Sirena"));
        double heardAt = vhf->reception().lastRX;
        // The clock stands at 0.3 s here, short of the 0.36 s spacing, so lastRX must not have
        // moved; the next 0.1 s brings it to 0.4 s, past the second chunk.
        runner.advance(0.3);
        EXPECT_EQ(vhf->reception().lastRX, heardAt);
        runner.advance(0.1);
        EXPECT_GT(vhf->reception().lastRX, heardAt) << "the second chunk 0.36 s after the first";
    }

    TEST_F(TransmitCommand, ADscCallReportsWhetherTheRadioFiledIt)
    {
        driver.runLine("transmit dsc 224123456 5 44 156525000 6");
        // Same call from 40 NM instead of 5. A call that is not received is a printed result, not
        // a ScriptError, and both results gather in `out`.
        driver.runLine("transmit dsc 224123456 40 44 156525000 6");
        EXPECT_EQ(out.str(), "DSC call from 224123456 received\nDSC call from 224123456 not received\n");
    }

    TEST_F(TransmitCommand, BadArgumentsAreRefusedWithTheirReason)
    {
        std::string const usage = "usage: transmit voice|dsc STATION DISTANCE_NM POWER_DBM FREQ_HZ HEIGHT_M [CHUNKS]";
        // The first three rows break the shape of the line: no HEIGHT_M, an unknown kind, and
        // CHUNKS given to a dsc call. Those answer with the usage text; the later rows have the
        // right shape and name the bad argument.
        struct Row {
            char const* line;
            std::string error;
        } const rows[] = {
            { "transmit voice Sirena 5 44 156800000", usage },
            { "transmit data Sirena 5 44 156800000 6", usage },
            { "transmit dsc 224123456 5 44 156800000 6 3", usage },
            // Each number names its range; whole numbers take no fraction and no exponent.
            { "transmit voice Sirena -1 44 156800000 6", "transmit: DISTANCE_NM must be a number from 0 to 10800, not '-1'" },
            { "transmit voice Sirena 5 101 156800000 6", "transmit: POWER_DBM must be a number from -200 to 100, not '101'" },
            { "transmit voice Sirena 5 44 156800000.5 6", "transmit: FREQ_HZ must be a whole number from 1 to 2147483647, not '156800000.5'" },
            { "transmit voice Sirena 5 44 1.568e8 6", "transmit: FREQ_HZ must be a whole number from 1 to 2147483647, not '1.568e8'" },
            { "transmit voice Sirena 5 44 3000000000 6", "transmit: FREQ_HZ must be a whole number from 1 to 2147483647, not '3000000000'" },
            { "transmit voice Sirena 5 44 156800000 1e5", "transmit: HEIGHT_M must be a number from 0 to 10000, not '1e5'" },
            { "transmit voice Sirena 5 44 156800000 6 0", "transmit: CHUNKS must be a whole number from 1 to 100000, not '0'" },
            { "transmit voice Sirena 5 44 156800000 6 2.5", "transmit: CHUNKS must be a whole number from 1 to 100000, not '2.5'" },
            { "transmit voice Sirena 5 44 156800000 6 1e2", "transmit: CHUNKS must be a whole number from 1 to 100000, not '1e2'" },
            { "transmit dsc \"\" 5 44 156525000 6", "transmit: a DSC call's STATION is the caller's MMSI, nine digits, not ''" },
            { "transmit dsc x 5 44 156525000 6", "transmit: a DSC call's STATION is the caller's MMSI, nine digits, not 'x'" },
            { "transmit dsc 22412345 5 44 156525000 6", "transmit: a DSC call's STATION is the caller's MMSI, nine digits, not '22412345'" },
            { "transmit dsc 224123456224123456224123 5 44 156525000 6", "transmit: a DSC call's STATION is the caller's MMSI, nine digits, not '224123456224123456224123'" },
            { "transmit dsc 22412345a 5 44 156525000 6", "transmit: a DSC call's STATION is the caller's MMSI, nine digits, not '22412345a'" },
        };
        for (auto const& row : rows) {
            SCOPED_TRACE(row.line);
            EXPECT_EQ(failure(row.line), row.error);
        }
        // The rows share one radio and one stream, so this single check after the loop shows that
        // none of them left a voice or a printed result behind.
        EXPECT_TRUE(vhf->reception().audios.empty());
        EXPECT_TRUE(out.str().empty()) << "no call went out";
    }

}
}
