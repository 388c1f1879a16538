// The one bounded reader over a received frame or a loaded file: every read is checked against the end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// A read past the end yields zeros and marks the reader overrun; callers check Overrun() once
// after reading a message's fixed fields and drop the message when it is set.
class PacketReader {
public:
    PacketReader(const void* data, size_t size)
        : m_pData(static_cast<const uint8_t*>(data)), m_nSize(data ? size : 0) {}

    uint8_t Byte() {
        uint8_t v = 0;
        Bytes(&v, 1);
        return v;
    }
    int8_t Char() { return static_cast<int8_t>(Byte()); }
    uint16_t Word() {  // little-endian
        uint8_t b[2] = {};
        Bytes(b, 2);
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    uint16_t WordBE() {
        uint8_t b[2] = {};
        Bytes(b, 2);
        return static_cast<uint16_t>((b[0] << 8) | b[1]);
    }
    int16_t Short() { return static_cast<int16_t>(Word()); }
    uint32_t Dword() {
        uint8_t b[4] = {};
        Bytes(b, 4);
        return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    uint32_t DwordBE() {
        uint8_t b[4] = {};
        Bytes(b, 4);
        return (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
               (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
    }
    int32_t Int() { return static_cast<int32_t>(Dword()); }
    uint64_t Qword() {
        uint64_t lo = Dword();
        uint64_t hi = Dword();
        return lo | (hi << 32);
    }
    float Float() {
        uint32_t u = Dword();
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    // Copies n raw bytes; what lies past the end is zero-filled.
    void Bytes(void* out, size_t n) {
        uint8_t* o = static_cast<uint8_t*>(out);
        size_t avail = Remaining();
        if (n <= avail) {  // the usual case, a copy of a constant size for the fixed-width reads
            if (n) std::memcpy(o, m_pData + m_nPos, n);  // an empty read may have no buffer
            m_nPos += n;
            return;
        }
        if (avail) std::memcpy(o, m_pData + m_nPos, avail);
        std::memset(o + avail, 0, n - avail);
        m_bOverrun = true;
        m_nPos += avail;
    }
    // A fixed-length text field of `n` bytes copied into `out` (capacity `cap`), always terminated.
    // The field is taken in one copy; bytes past the end read as zeros, as Byte() gives them.
    void Text(char* out, size_t cap, size_t n) {
        const size_t avail = Remaining(), take = n < avail ? n : avail;
        const size_t keep = cap == 0 ? 0 : n < cap - 1 ? n : cap - 1;
        const size_t copied = keep < take ? keep : take;
        if (copied) std::memcpy(out, m_pData + m_nPos, copied);
        if (keep > copied) std::memset(out + copied, 0, keep - copied);
        if (take < n) m_bOverrun = true;
        m_nPos += take;
        if (cap) out[keep] = 0;
    }
    void Skip(size_t n) {
        size_t avail = Remaining();
        if (n > avail) {
            m_bOverrun = true;
            n = avail;
        }
        m_nPos += n;
    }
    void Seek(size_t pos) {
        if (pos > m_nSize) {
            m_bOverrun = true;
            pos = m_nSize;
        }
        m_nPos = pos;
    }
    // Largest count of `entrySize`-byte entries that still fit, clamped to `tableMax`.
    size_t ClampCount(size_t count, size_t entrySize, size_t tableMax) const {
        size_t fit = entrySize ? Remaining() / entrySize : count;
        if (count > fit) count = fit;
        if (count > tableMax) count = tableMax;
        return count;
    }
    const uint8_t* Current() const { return m_pData + m_nPos; }
    size_t Position() const { return m_nPos; }
    size_t Size() const { return m_nSize; }
    size_t Remaining() const { return m_nSize - m_nPos; }
    bool Overrun() const { return m_bOverrun; }
    bool Has(size_t n) const { return Remaining() >= n; }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
    bool m_bOverrun = false;
};
