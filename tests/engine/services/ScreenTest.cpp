#include "engine/services/Screen.h"
#include "engine/services/QualitySettings.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Screen, LargestResolutionIsLastAndRequestsReachTheFrontEnd)
{
    Screen::reset();
    Screen::setSupportedResolutions({ { 1920, 1080, 60 }, { 800, 600, 60 }, { 2560, 1440, 60 }, { 1920, 1080, 60 }, { 1920, 1080, 30 } });
    auto const& modes = Screen::resolutions();
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_EQ(modes.front(), (Resolution { 800, 600, 60 }));
    EXPECT_EQ(modes.back(), (Resolution { 2560, 1440, 60 }));
    Screen::setSupportedResolutions({});
    EXPECT_EQ(Screen::resolutions().size(), 4u);

    int asked = 0;
    Screen::setResolutionHandler([&](int width, int, FullScreenMode mode) {
        asked = width;
        EXPECT_EQ(mode, FullScreenMode::FullScreen);
    });
    Screen::setResolution(modes.back().width, modes.back().height, FullScreenMode::FullScreen);
    EXPECT_EQ(asked, 2560);
    EXPECT_EQ(Screen::height(), 1440);
    EXPECT_TRUE(Screen::fullScreen());
    Screen::reset();
}

TEST(QualitySettings, KeepsValuesInRangeAndCountsChanges)
{
    QualitySettings::reset();
    auto before = QualitySettings::revision();
    QualitySettings::setMasterTextureLimit(1);
    QualitySettings::setAntiAliasing(1);
    QualitySettings::setAnisotropicFiltering(AnisotropicFiltering::Disable);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 1);
    EXPECT_EQ(QualitySettings::antiAliasing(), 1);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::Disable);
    EXPECT_EQ(QualitySettings::revision(), before + 3);

    QualitySettings::setMasterTextureLimit(-2);
    QualitySettings::setAntiAliasing(16);
    QualitySettings::setVSyncCount(9);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 0);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
    EXPECT_EQ(QualitySettings::vSyncCount(), 4);
    QualitySettings::reset();
}
