// The first-in first-out store of received frames between a connection's read event and the receive pump.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

constexpr int PACKET_BUFFER_SIZE = 8192;

// One queued frame; the byte after the frame is 0xFD (one spare byte so a full-size frame keeps it).
struct PacketBuffer {
    uint8_t data[PACKET_BUFFER_SIZE + 1];
    uint32_t length;
};

class CPacketQueue {
public:
    CPacketQueue() = default;
    ~CPacketQueue();
    CPacketQueue(const CPacketQueue&) = delete;
    CPacketQueue& operator=(const CPacketQueue&) = delete;

    // Copies the frame (at most 8192 bytes); false when no buffer could be had.
    bool Push(const uint8_t* frame, uint32_t length);
    bool IsEmpty() const { return m_Waiting.empty(); }
    PacketBuffer* Front() const { return m_Waiting.empty() ? nullptr : m_Waiting.front(); }
    // Moves the oldest waiting buffer to the popped list, where it stays readable until FreePopped.
    void Pop();
    void FreePopped();
    size_t WaitingCount() const { return m_Waiting.size(); }
    size_t PoppedCount() const { return m_Popped.size(); }
    size_t SpareCount() const { return m_Spare.size(); }

private:
    std::deque<PacketBuffer*> m_Waiting;
    std::vector<PacketBuffer*> m_Popped;
    // Freed buffers kept for the next frames (at most a busy read's worth): a fresh 8 KB buffer
    // per frame cost more than most handlers.
    std::vector<PacketBuffer*> m_Spare;
};
