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

    void Clear() {
        std::memset(m_Bits, 0, sizeof(m_Bits));
        std::memset(m_Used, 0, sizeof(m_Used));
    }

    void Note(const void* owner, int slot) {
        if (!owner || slot < 0 || slot >= kSlots) return;
        const unsigned bucket = Bucket(owner);
        m_Bits[bucket][slot >> 6] |= uint64_t{1} << (slot & 63);
        m_Used[bucket] |= uint64_t{1} << (slot >> 6);
    }

    // False when no slot is noted for the owner's bucket (most owners hold nothing): a query about
    // it can answer at once.
    bool MayHold(const void* owner) const { return owner && m_Used[Bucket(owner)]; }

    // Calls visit(slot), in slot order, for every noted slot that ownerOf(slot) (null for a slot not
    // live) still gives to the owner; stops when visit answers true, and answers whether it did.
    template <class OwnerOf, class Visit>
    bool Find(const void* owner, OwnerOf ownerOf, Visit visit) {
        if (!owner) return false;
        const unsigned bucket = Bucket(owner);
        uint64_t* words = m_Bits[bucket];
        for (uint64_t used = m_Used[bucket]; used; used = Later(bucket, used)) {
            const int w = __builtin_ctzll(used);
            for (uint64_t bits = words[w]; bits; bits &= bits - 1) {
                const int bit = __builtin_ctzll(bits);
                const int slot = w * 64 + bit;
                const void* now = ownerOf(slot);
                if (!now || Bucket(now) != bucket) {
                    words[w] &= ~(uint64_t{1} << bit);
                    if (!words[w]) m_Used[bucket] &= ~(uint64_t{1} << w);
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
    static_assert(kWords <= 64, "one bit of a bucket's summary for each word");

    // The used words of the bucket after the lowest of `used`, read afresh: a visit may note slots.
    uint64_t Later(unsigned bucket, uint64_t used) const {
        const uint64_t lowest = used & (~used + 1);
        return m_Used[bucket] & ~(lowest | (lowest - 1));
    }

    static unsigned Bucket(const void* owner) {
        const uint64_t p = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(owner));
        return static_cast<unsigned>(((p >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - kBucketBits));
    }

    uint64_t m_Bits[1 << kBucketBits][kWords];
    uint64_t m_Used[1 << kBucketBits];  // a bucket's words that may hold a bit, one bit each
};
