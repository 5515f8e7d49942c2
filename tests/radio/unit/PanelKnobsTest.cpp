/*
 * Checks the volume and squelch knobs on the panel the shared fixture sets up: the rotation each
 * has after initialisation, and what the radio does with the levels they report.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "engine/audio/AudioSource.h"
#include "radio/unit/KnobDragController.h"
#include "radio/unit/VHFDevice.h"

#include <gtest/gtest.h>

namespace {

using namespace Simulation::VHF;

using PanelKnobs = RadioTest::RadioPanelFixture;

TEST_F(PanelKnobs, TheKnobsReportToTheRadioFromWhereInitialisationLeavesThem)
{
    ASSERT_TRUE(vhf->volumeDragController && vhf->sqlDragController);
    EXPECT_EQ(vhf->volumeDragController->gameObject().name(), "KnobVolume");
    EXPECT_EQ(vhf->sqlDragController->gameObject().name(), "KnobSquelch");
    EXPECT_TRUE(vhf->volumeDragController->isVol);
    // The knob's level is its rotation over 250, so a stored volume of 0.5 puts it at 125 degrees.
    EXPECT_NEAR(vhf->volumeDragController->rotation(), 125, 1e-3) << "turned to the stored volume of 0.5";
    EXPECT_NEAR(vhf->sqlDragController->rotation(), 5, 1e-3);
    EXPECT_EQ(vhf->reception().SQLLevel(), 0) << "nothing reported until the trainee turns it";

    ASSERT_TRUE(vhf->sqlDragController->notifyDLG && vhf->volumeDragController->notifyDLG);
    vhf->sqlDragController->notifyDLG(0.4f);
    // Squelch reports are multiplied by ten, whereas the volume report is kept as it is and is
    // also passed on to the squelch's audio source.
    EXPECT_FLOAT_EQ(vhf->reception().SQLLevel(), 4);
    vhf->volumeDragController->notifyDLG(0.8f);
    EXPECT_FLOAT_EQ(vhf->reception().volumeLevel(), 0.8f);
    EXPECT_FLOAT_EQ(vhf->audioSourceSQL->volume(), 0.8f);
    EXPECT_EQ(vhf->radioMixer, "Radio");
    EXPECT_EQ(vhf->audioSourceSQL->outputAudioMixerGroup, "Radio");
}

}
