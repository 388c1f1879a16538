// The first-in first-out store of received frames between a connection's read event and the receive pump.
#include "net/packet_queue.h"

#include <cstring>
#include <new>

CPacketQueue::~CPacketQueue() {
    FreePopped();
    for (PacketBuffer* p : m_Waiting) delete p;
    m_Waiting.clear();
}

bool CPacketQueue::Push(const uint8_t* frame, uint32_t length) {
    if (length > PACKET_BUFFER_SIZE) length = PACKET_BUFFER_SIZE;
    PacketBuffer* p = new (std::nothrow) PacketBuffer;
    if (!p) return false;
    if (length) std::memcpy(p->data, frame, length);
    p->data[length] = 0xFD;
    p->length = length;
    m_Waiting.push_back(p);
    return true;
}

void CPacketQueue::Pop() {
    if (m_Waiting.empty()) return;
    m_Popped.push_back(m_Waiting.front());
    m_Waiting.pop_front();
}

void CPacketQueue::FreePopped() {
    for (PacketBuffer* p : m_Popped) delete p;
    m_Popped.clear();
}
