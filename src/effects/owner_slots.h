// Which slots of a pool each owner may hold, so that a query about one owner visits only those.
// A creator notes a slot when it gives it an owner. A noted slot that has ended or gone to an owner of
// another bucket since is dropped when a query meets it, so ending or detaching needs no bookkeeping;
// only giving a live slot a new owner must be noted again.
#pragma once
#include <cstdint>
#include <cstring>

template <int kSlots>
class OwnerSlots {
public:
    OwnerSlots() { Clear(); }

    void Clear() { std::memset(m_Bits, 0, sizeof(m_Bits)); }

    void Note(const void* owner, int slot) {
        if (!owner || slot < 0 || slot >= kSlots) return;
        m_Bits[Bucket(owner)][slot >> 6] |= uint64_t{1} << (slot & 63);
    }

    // Calls visit(slot), in slot order, for every noted slot that ownerOf(slot) (null for a slot not
    // live) still gives to the owner; stops when visit answers true, and answers whether it did.
    template <class OwnerOf, class Visit>
    bool Find(const void* owner, OwnerOf ownerOf, Visit visit) {
        if (!owner) return false;
        const unsigned bucket = Bucket(owner);
        uint64_t* words = m_Bits[bucket];
        for (int w = 0; w < kWords; ++w) {
            for (uint64_t bits = words[w]; bits; bits &= bits - 1) {
                const int bit = __builtin_ctzll(bits);
                const int slot = w * 64 + bit;
                const void* now = ownerOf(slot);
                if (!now || Bucket(now) != bucket) {
                    words[w] &= ~(uint64_t{1} << bit);
                    continue;
                }
                if (now == owner && visit(slot)) return true;
            }
        }
        return false;
    }

private:
    static constexpr int kWords = (kSlots + 63) / 64;
    static constexpr int kBucketBits = 7;

    static unsigned Bucket(const void* owner) {
        const uint64_t p = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(owner));
        return static_cast<unsigned>(((p >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - kBucketBits));
    }

    uint64_t m_Bits[1 << kBucketBits][kWords];
};
