// A growable byte buffer with a write position, carrying the parameters of a message-box message.
#include "core/stream_buffer.h"

#include <cstring>

namespace korrim {

xstreambuf::~xstreambuf() { delete[] m_pData; }

void xstreambuf::SetSize(uint32_t n) {
    if (m_uCapacity < n) {
        // n rounded up to a multiple of 4, the quotient in single precision as the format always had it
        uint32_t capacity = m_uGrowthReserve + 4u * static_cast<uint32_t>(static_cast<float>(n) / 4.0f + 0.99f);
        if (capacity < n) capacity = (n + 3u) & ~3u;  // float rounding on huge sizes must not undershoot
        uint8_t* data = new uint8_t[capacity]();
        if (m_pData) {
            std::memcpy(data, m_pData, n < m_uSize ? n : m_uSize);
            delete[] m_pData;
        }
        m_pData = data;
        m_uCapacity = capacity;
    }
    m_uSize = n;
    if (m_uPosition > m_uSize) m_uPosition = m_uSize;
}

xstreambuf& xstreambuf::Write(const void* source, uint32_t length) {
    if (length == 0 || length > UINT32_MAX - m_uPosition) return *this;  // a size that wraps is refused
    if (m_uSize < m_uPosition + length) SetSize(m_uPosition + length);
    std::memcpy(m_pData + m_uPosition, source, length);
    m_uPosition += length;
    return *this;
}

xstreambuf& xstreambuf::operator=(const xstreambuf& other) {
    if (this == &other) return *this;
    if (m_uSize < other.m_uSize) SetSize(other.m_uSize);
    if (other.m_uSize) std::memcpy(m_pData, other.m_pData, other.m_uSize);
    m_uSize = other.m_uSize;
    m_uPosition = m_uSize;
    return *this;
}

}  // namespace korrim
