#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace Engine {

// A lock-free single-producer, single-consumer queue of float samples: the main thread writes
// what the mixer rendered, the audio device's callback thread reads it. Exactly one thread may
// write and one (other) thread may read; neither blocks or allocates.
class AudioRingBuffer {
public:
    // Holds at least `capacity` floats (rounded up to a power of two).
    explicit AudioRingBuffer(std::size_t capacity);
    AudioRingBuffer(AudioRingBuffer const&) = delete;
    AudioRingBuffer& operator=(AudioRingBuffer const&) = delete;

    // Producer: appends up to `count` floats; returns how many fitted.
    std::size_t write(float const* data, std::size_t count);
    // Consumer: takes up to `count` floats; returns how many there were. The caller fills the
    // rest of its device buffer with silence.
    std::size_t read(float* out, std::size_t count);

    // Floats waiting to be read (exact for the consumer, a lower bound for the producer).
    std::size_t readAvailable() const;
    // Room for floats (exact for the producer, a lower bound for the consumer).
    std::size_t writeAvailable() const;
    std::size_t capacity() const { return m_capacity; }

private:
    std::size_t m_capacity;
    std::size_t m_mask;
    std::unique_ptr<float[]> m_data;
    // Running counts of floats written and read; kept on separate cache lines so that the two
    // threads do not contend for one.
    alignas(64) std::atomic<std::size_t> m_written { 0 };
    alignas(64) std::atomic<std::size_t> m_read { 0 };
};

}
