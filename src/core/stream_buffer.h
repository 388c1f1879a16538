// A growable byte buffer with a write position, carrying the parameters of a message-box message.
#pragma once
#include <cstdint>

namespace korrim {

class xstreambuf {
public:
    xstreambuf() = default;
    xstreambuf(const xstreambuf& other) { *this = other; }
    virtual ~xstreambuf();

    xstreambuf& Write(const void* source, uint32_t length);
    void* GetData() const { return m_pData; }
    uint32_t GetSize() const { return m_uSize; }
    uint32_t GetPosition() const { return m_uPosition; }
    uint32_t GetCapacity() const { return m_uCapacity; }
    void SetSize(uint32_t n);
    xstreambuf& operator=(const xstreambuf& other);

private:
    uint8_t* m_pData = nullptr;
    uint32_t m_uPosition = 0;
    uint32_t m_uSize = 0;
    uint32_t m_uCapacity = 0;
    uint32_t m_uGrowthReserve = 0;
};

}  // namespace korrim
