/*
 * Checks the queue of float samples between a producer and a consumer, first on one thread with
 * counts small enough to follow by hand, then with a writer and a reader thread running at once.
 * Both tests build on read and write returning how many samples they really moved, which can be
 * fewer than asked for, or none.
 */
#include "engine/audio/AudioRingBuffer.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Engine;

TEST(AudioRingBuffer, WrapsAndNeverOverfills)
{
    AudioRingBuffer ring(6); // rounded up to 8
    EXPECT_EQ(ring.capacity(), 8u);
    float in[10] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    EXPECT_EQ(ring.write(in, 10), 8u);
    EXPECT_EQ(ring.writeAvailable(), 0u);

    float out[10] = {};
    EXPECT_EQ(ring.read(out, 5), 5u);
    EXPECT_FLOAT_EQ(out[4], 4.0f);
    // Three of the eight samples are still queued, so both new ones fit and 3 + 2 = 5 are waiting.
    EXPECT_EQ(ring.write(in + 8, 2), 2u); // wraps round the end
    EXPECT_EQ(ring.readAvailable(), 5u);
    EXPECT_EQ(ring.read(out, 10), 5u);
    EXPECT_EQ((std::vector<float>(out, out + 5)), (std::vector<float> { 5, 6, 7, 8, 9 }));
    EXPECT_EQ(ring.read(out, 1), 0u);
}

TEST(AudioRingBuffer, OneWriterAndOneReaderKeepOrder)
{
    // The main thread pushes mixed blocks while the device thread drains what it needs.
    AudioRingBuffer ring(256);
    constexpr int kTotal = 200000;
    std::vector<float> received;
    received.reserve(kTotal);
    std::thread reader([&] {
        float block[37];
        // Until the join below, only this thread touches the vector, so it needs no lock.
        while (received.size() < static_cast<std::size_t>(kTotal)) {
            std::size_t n = ring.read(block, 37);
            received.insert(received.end(), block, block + n);
            if (n == 0)
                std::this_thread::yield();
        }
    });
    int next = 0;
    float block[53];
    while (next < kTotal) {
        int n = std::min(53, kTotal - next);
        for (int i = 0; i < n; ++i)
            block[i] = static_cast<float>(next + i);
        std::size_t written = ring.write(block, static_cast<std::size_t>(n));
        // Going on by what was accepted, not by n, rebuilds the refused tail on the next turn, so
        // a partial write neither loses nor repeats a sample.
        next += static_cast<int>(written);
        if (written == 0)
            std::this_thread::yield();
    }
    reader.join();
    for (int i = 0; i < kTotal; ++i)
        if (received[static_cast<std::size_t>(i)] != static_cast<float>(i))
            FAIL() << "sample " << i << " out of order";
}
