/*
 * Passes floats between two threads through a power-of-two array and two running counts. The
 * writer alone advances m_written and the reader alone m_read; their difference is what waits, and
 * masking a count gives its place in the array.
 */
#include "engine/audio/AudioRingBuffer.h"

#include <algorithm>
#include <bit>

namespace Engine {

// A capacity of 1000 becomes 1024 with mask 1023.
AudioRingBuffer::AudioRingBuffer(std::size_t capacity)
    : m_capacity(std::bit_ceil(std::max<std::size_t>(capacity, 2)))
    , m_mask(m_capacity - 1)
    , m_data(new float[m_capacity]())
{
}

std::size_t AudioRingBuffer::write(float const* data, std::size_t count)
{
    std::size_t const written = m_written.load(std::memory_order_relaxed);
    std::size_t const read = m_read.load(std::memory_order_acquire);
    std::size_t const n = std::min(count, m_capacity - (written - read));
    std::size_t const at = written & m_mask;
    std::size_t const first = std::min(n, m_capacity - at);
    // Copies in two parts when the block crosses the end: with capacity 8, place 6 and 5 floats, 2
    // go at the end and 3 at the start.
    std::copy(data, data + first, m_data.get() + at);
    std::copy(data + first, data + n, m_data.get());
    // Released after the copies, so a reader that sees the new count also sees the samples.
    m_written.store(written + n, std::memory_order_release);
    return n;
}

std::size_t AudioRingBuffer::read(float* out, std::size_t count)
{
    std::size_t const read = m_read.load(std::memory_order_relaxed);
    std::size_t const written = m_written.load(std::memory_order_acquire);
    std::size_t const n = std::min(count, written - read);
    std::size_t const at = read & m_mask;
    std::size_t const first = std::min(n, m_capacity - at);
    std::copy(m_data.get() + at, m_data.get() + at + first, out);
    std::copy(m_data.get(), m_data.get() + (n - first), out + first);
    m_read.store(read + n, std::memory_order_release);
    return n;
}

std::size_t AudioRingBuffer::readAvailable() const
{
    return m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_acquire);
}

std::size_t AudioRingBuffer::writeAvailable() const
{
    return m_capacity - readAvailable();
}

}
