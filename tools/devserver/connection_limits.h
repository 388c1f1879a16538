// What one address or one account may hold or try: connections waiting for their first request or login,
// and the back-off after failed logins.
#pragma once
#include <cstdint>
#include <map>
#include <string>

// An IPv4 address as its four numbers with dots.
std::string DevAddressText(uint32_t address);

// The connections of one address a side (game, or connect with chat) holds before they log in or ask
// anything: a quarter of its slots, so a few addresses cannot take them all.
int DevWaitingPerAddress(int slots);
// The connections of every address a side holds before they log in or ask: three quarters of its slots;
// the last quarter only connections that have logged in (or asked) keep.
int DevWaitingInAll(int slots);

// Failed tries of one key (an account or an address): the first `free` are answered at once, each one after
// waits twice as long as the one before, from 400 ms up to 30 s after the last failure. A key without a
// failure for a minute is forgotten.
class DevBackOff {
public:
    explicit DevBackOff(int freeFailures) : m_iFree(freeFailures) {}
    // How long from now a try of the key waits; 0 when it may go at once.
    uint32_t WaitOf(const std::string& key, uint32_t now) const;
    void Failed(const std::string& key, uint32_t now);
    void Succeeded(const std::string& key) { m_Keys.erase(key); }
    void Clear() { m_Keys.clear(); }

private:
    struct Failures {
        int count = 0;
        uint32_t last = 0;
    };
    void Forget(uint32_t now);
    int m_iFree;
    std::map<std::string, Failures> m_Keys;
};
