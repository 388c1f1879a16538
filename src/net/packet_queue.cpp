// The first-in first-out store of received frames between a connection's read event and the receive pump.
#include "net/packet_queue.h"

#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VASK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VASK_ASAN 1
#endif
#endif
#ifdef VASK_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr size_t kMaxSpare = 64;

// A spare buffer is freed as far as the sanitizer is concerned: a frame read after FreePopped is caught.
void MarkSpare(PacketBuffer* p, bool spare) {
#ifdef VASK_ASAN
    if (spare)
        ASAN_POISON_MEMORY_REGION(p, sizeof *p);
    else
        ASAN_UNPOISON_MEMORY_REGION(p, sizeof *p);
#else
    (void)p;
    (void)spare;
#endif
}

}  // namespace

CPacketQueue::~CPacketQueue() {
    FreePopped();
    for (PacketBuffer* p : m_Waiting) delete p;
    m_Waiting.clear();
    for (PacketBuffer* p : m_Spare) {
        MarkSpare(p, false);
        delete p;
    }
    m_Spare.clear();
}

bool CPacketQueue::Push(const uint8_t* frame, uint32_t length) {
    if (length > PACKET_BUFFER_SIZE) length = PACKET_BUFFER_SIZE;
    PacketBuffer* p = nullptr;
    if (!m_Spare.empty()) {
        p = m_Spare.back();
        m_Spare.pop_back();
        MarkSpare(p, false);
    } else {
        p = new (std::nothrow) PacketBuffer;
    }
    if (!p) return false;
    // Hidden from the optimiser, the clamped length keeps the copy a library call: with the bound
    // known it becomes an inlined string move, which costs more than the copy of a short frame.
    __asm__("" : "+r"(length));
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
    for (PacketBuffer* p : m_Popped) {
        if (m_Spare.size() < kMaxSpare) {
            MarkSpare(p, true);
            m_Spare.push_back(p);
        } else {
            delete p;
        }
    }
    m_Popped.clear();
}
