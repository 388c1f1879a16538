// What one address or one account may hold or try.
#include "devserver/connection_limits.h"

#include <algorithm>

namespace {

constexpr uint32_t kFirstWaitMs = 400;
constexpr uint32_t kLongestWaitMs = 30000;
constexpr uint32_t kForgetMs = 60000;
constexpr size_t kKeysBeforeForgetting = 1024;  // a guesser of many names does not grow the table for ever

}  // namespace

std::string DevAddressText(uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

int DevWaitingPerAddress(int slots) { return std::max(1, slots / 4); }

int DevWaitingInAll(int slots) { return std::max(1, slots * 3 / 4); }

uint32_t DevBackOff::WaitOf(const std::string& key, uint32_t now) const {
    const auto found = m_Keys.find(key);
    if (found == m_Keys.end() || found->second.count < m_iFree) return 0;
    const int doublings = std::min(found->second.count - m_iFree, 16);
    const uint32_t wait = std::min(kFirstWaitMs << doublings, kLongestWaitMs);
    const uint32_t since = now - found->second.last;
    return since >= wait ? 0 : wait - since;
}

void DevBackOff::Failed(const std::string& key, uint32_t now) {
    if (m_Keys.size() >= kKeysBeforeForgetting) Forget(now);
    Failures& f = m_Keys[key];
    if (f.count > 0 && now - f.last >= kForgetMs) f.count = 0;
    ++f.count;
    f.last = now;
}

void DevBackOff::Forget(uint32_t now) {
    for (auto it = m_Keys.begin(); it != m_Keys.end();)
        it = now - it->second.last >= kForgetMs ? m_Keys.erase(it) : std::next(it);
}
