// What one address or one account may hold or try.
#include "devserver/connection_limits.h"

#include <algorithm>

namespace {

constexpr uint32_t kFirstWaitMs = 400;
constexpr uint32_t kLongestWaitMs = 30000;
// Longer than kLongestWaitMs, so a key is never forgotten while it still has to wait.
constexpr uint32_t kForgetMs = 60000;
constexpr size_t kKeysBeforeForgetting = 1024;  // a guesser of many names does not grow the table for ever

}  // namespace

// The highest byte comes first: 0x7F000001 gives 127.0.0.1.
std::string DevAddressText(uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

// At least one, since 3 slots would otherwise divide down to 0 and every newcomer would count as
// past its share.
int DevWaitingPerAddress(int slots) { return std::max(1, slots / 4); }

int DevWaitingInAll(int slots) { return std::max(1, slots * 3 / 4); }

namespace {

// Only a logged-in game link is kept whatever happens.
bool MayGiveWay(const DevHeldLink& l) { return !l.game || !l.begun; }

// The oldest link that may give way of the address holding the most of those the filter takes; -1 for none.
template <typename Filter>
int OldestOfHeaviest(const std::vector<DevHeldLink>& held, uint32_t own, Filter takes) {
    std::map<uint32_t, int> counts;
    for (const DevHeldLink& l : held)
        if (MayGiveWay(l) && takes(l)) ++counts[l.peer];
    if (counts.empty()) return -1;
    // The comparison below is strict, so the starting address wins a tie: the newcomer's own if it
    // has links here, else the lowest.
    uint32_t heaviest = counts.count(own) ? own : counts.begin()->first;
    for (const auto& [address, count] : counts)
        if (count > counts[heaviest]) heaviest = address;
    int oldest = -1;
    for (size_t i = 0; i < held.size(); ++i) {
        const DevHeldLink& l = held[i];
        if (!MayGiveWay(l) || !takes(l) || l.peer != heaviest) continue;
        // The signed difference keeps the order when the millisecond clock wraps: 0xFFFFFFF0
        // against 0x10 gives -32, so the first is older.
        if (oldest < 0 || static_cast<int32_t>(l.openedAt - held[static_cast<size_t>(oldest)].openedAt) < 0)
            oldest = static_cast<int>(i);
    }
    return oldest;
}

}  // namespace

DevAdmission DevAdmit(const std::vector<DevHeldLink>& held, int slots, bool freeSlot, uint32_t peer) {
    int waiting = 0, own = 0;
    for (const DevHeldLink& l : held) {
        waiting += l.begun ? 0 : 1;
        own += MayGiveWay(l) && l.peer == peer ? 1 : 0;
    }
    int givesWay = -1;
    // The address's own share is tested first, so an address past it loses its own link and not
    // another's.
    if (own >= DevWaitingPerAddress(slots))
        givesWay = OldestOfHeaviest(held, peer, [&](const DevHeldLink& l) { return l.peer == peer; });
    else if (waiting >= DevWaitingInAll(slots))
        givesWay = OldestOfHeaviest(held, peer, [](const DevHeldLink& l) { return !l.begun; });
    else if (!freeSlot)
        givesWay = OldestOfHeaviest(held, peer, [](const DevHeldLink&) { return true; });
    else
        return {true, -1};
    // With no link that may give way the index is -1 and the newcomer is refused.
    return {givesWay >= 0, givesWay};
}

uint32_t DevBackOff::WaitOf(const std::string& key, uint32_t now) const {
    const auto found = m_Keys.find(key);
    if (found == m_Keys.end() || found->second.count < m_iFree) return 0;
    // With 3 free failures, the fifth gives 2 doublings and 1600 ms. The cap of 16 keeps the shift
    // within 32 bits.
    const int doublings = std::min(found->second.count - m_iFree, 16);
    const uint32_t wait = std::min(kFirstWaitMs << doublings, kLongestWaitMs);
    const uint32_t since = now - found->second.last;
    return since >= wait ? 0 : wait - since;
}

void DevBackOff::Failed(const std::string& key, uint32_t now) {
    if (m_Keys.size() >= kKeysBeforeForgetting) Forget(now);
    Failures& f = m_Keys[key];
    // An old key may still be in the table, as Forget runs only when it is large; its count starts
    // again here.
    if (f.count > 0 && now - f.last >= kForgetMs) f.count = 0;
    ++f.count;
    f.last = now;
}

void DevBackOff::Forget(uint32_t now) {
    for (auto it = m_Keys.begin(); it != m_Keys.end();)
        it = now - it->second.last >= kForgetMs ? m_Keys.erase(it) : std::next(it);
}
