// One request a guild master waits to answer (an application to his guild, a relation between guilds).
#pragma once
#include <cstdint>

#include "devserver/social/guilds.h"

// It lapses after DEV_GUILD_APPLICATION_MS unanswered. When another asker was turned away meanwhile, the
// one who held the master rests as long again after his request ended before asking anew, so the other
// has his turn: one who re-asked at once kept the master deaf to every other guild.
struct DevGuildAsk {
    int askerKey = 0;  // the asker's key + 1; 0: none
    uint32_t at = 0;   // when it was asked, by the world's clock
    bool open = false;
    bool contested = false;  // another asker was turned away while it held the master
    uint32_t endedAt = 0;    // when it was answered or its asker left

    bool Waits(uint32_t now) const { return open && now - at < DEV_GUILD_APPLICATION_MS; }
    // Whether the asker (key + 1) is turned away: the master is held, or it is his turn to rest.
    bool TurnsAway(int key, uint32_t now) {
        if (Waits(now)) {
            contested = contested || key != askerKey;
            return true;
        }
        if (!contested || key != askerKey) return false;
        const uint32_t ended = open ? at + DEV_GUILD_APPLICATION_MS : endedAt;
        return now - ended < DEV_GUILD_APPLICATION_MS;
    }
    void Ask(int key, uint32_t now) { *this = DevGuildAsk{key, now, true, false, 0}; }
    void End(uint32_t now) {
        if (open) endedAt = now;
        open = false;
    }
};
