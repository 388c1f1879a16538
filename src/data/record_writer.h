// A little-endian field writer into a fixed record buffer; the counterpart of PacketReader for records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

class RecordWriter {
public:
    RecordWriter(uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}
    void Byte(uint8_t v) { Bytes(&v, 1); }
    void Word(uint16_t v) {
        uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        Bytes(b, 2);
    }
    void Dword(uint32_t v) {
        uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
        Bytes(b, 4);
    }
    void Float(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        Dword(u);
    }
    // Writes n bytes; what does not fit is dropped.
    void Bytes(const void* src, size_t n) {
        size_t take = n < m_nSize - m_nPos ? n : m_nSize - m_nPos;
        if (take) std::memcpy(m_pData + m_nPos, src, take);
        m_nPos += take;
    }
    // A fixed-length text field: the text's bytes up to n - 1, zero-padded to n.
    void Text(const char* text, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            uint8_t c = 0;
            if (text && i + 1 < n) {
                c = static_cast<uint8_t>(text[i]);
                if (!c) text = nullptr;
            }
            Byte(c);
        }
    }
    size_t Position() const { return m_nPos; }

private:
    uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};
