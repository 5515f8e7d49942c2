/*
 * Checks how a clip stores samples, wraps them at its end and uses its fill callback, both when
 * streamed and when filled at creation.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

TEST(AudioClip, SetAndGetDataWrapAtTheEnd)
{
    auto clip = AudioClip::create("RXRadio", 4, 1, 8000);
    EXPECT_EQ(clip->samples(), 4);
    // 4 frames at 8000 Hz last 4 / 8000 = 0.0005 s.
    EXPECT_DOUBLE_EQ(clip->length(), 0.0005);
    EXPECT_TRUE(clip->loaded());

    std::vector<float> data { 1, 2, 3 };
    ASSERT_TRUE(clip->setData(data, 2)); // frames 2, 3, then 0
    std::vector<float> back(4);
    ASSERT_TRUE(clip->getData(back, 0));
    EXPECT_EQ(back, (std::vector<float> { 3, 0, 1, 2 }));

    // Only the data wraps, not the offset: with 4 frames it must lie in 0 to 3.
    EXPECT_FALSE(clip->setData(data, 4));
    EXPECT_FALSE(clip->setData(data, -1));
    EXPECT_FALSE(clip->getData(back, 7));
}

TEST(AudioClip, StreamedClipHasNoStoredData)
{
    int calls = 0;
    auto clip = AudioClip::create("SQLSound", 4000, 1, 8000, true, [&](float* data, int count) {
        ++calls;
        std::fill(data, data + count, 0.5f);
    });
    EXPECT_TRUE(clip->isStreamed());
    EXPECT_EQ(calls, 0); // asked only while it plays
    std::vector<float> buffer(10);
    EXPECT_FALSE(clip->getData(buffer));
    EXPECT_FALSE(clip->setData(buffer));
    // Reading goes to the callback, which is why it works where getData() fails.
    clip->read(buffer.data(), 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(buffer[9], 0.5f);
}

TEST(AudioClip, CallbackFillsASampleClipOnceAtCreation)
{
    int calls = 0;
    auto clip = AudioClip::create("tone", 3, 2, 8000, false, [&](float* data, int count) {
        ++calls;
        // The count is in samples, not frames: 3 frames of 2 channels make 6.
        EXPECT_EQ(count, 6);
        for (int i = 0; i < count; ++i)
            data[i] = static_cast<float>(i);
    });
    EXPECT_EQ(calls, 1);
    std::vector<float> back(6);
    clip->getData(back);
    EXPECT_FLOAT_EQ(back[5], 5.0f);
}
