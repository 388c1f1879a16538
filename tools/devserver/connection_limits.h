// What one address or one account may hold or try: connections waiting for their first request or login,
// and the back-off after failed logins.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An IPv4 address as its four numbers with dots.
std::string DevAddressText(uint32_t address);

// The connections of one address a side (game, or connect with chat) holds before they log in or ask
// anything: a quarter of its slots, so a few addresses cannot take them all.
int DevWaitingPerAddress(int slots);
// The connections of every address a side holds before they log in or ask: three quarters of its slots;
// the last quarter only connections that have logged in (or asked) keep.
int DevWaitingInAll(int slots);

// A held connection as the choice of who gives way to a newcomer sees it. Any connect link may give way,
// as a list once asked for is all it needs, and each is held against its address's share; on the game
// side one not logged in, a login being checked or waiting out its back-off too (else a guesser's waits
// held the slots).
struct DevHeldLink {
    uint32_t peer = 0;
    uint32_t openedAt = 0;
    bool game = false;
    bool begun = false;  // game: logged in; connect: it has asked
};
// What a newcomer from `peer` gets: refused, a free slot (givesWay -1), or the slot of held[givesWay],
// which is closed for it. An address past its share gives way itself; a side past its share of links that
// have not begun, or with no free slot, takes the oldest link of the address holding the most that may
// give way (the newcomer's own on a tie), so no address or few of them can keep a newcomer out.
struct DevAdmission {
    bool admitted = false;
    int givesWay = -1;
};
DevAdmission DevAdmit(const std::vector<DevHeldLink>& held, int slots, bool freeSlot, uint32_t peer);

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
