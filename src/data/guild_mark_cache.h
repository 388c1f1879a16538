// The guild mark cache: server guild keys to slots of the guild mark table, and the hero's guild rank.
#pragma once
#include <cstdint>

constexpr int MAX_GUILD_MARKS = 2000;

struct GuildMarkSlot {
    int32_t key;  // -1 = free
    char unionName[9];
    char guildName[9];
    uint8_t emblem[64];  // 8 x 8 palette indices, row by row
};

extern GuildMarkSlot g_GuildMarks[MAX_GUILD_MARKS];

class CGuildCache {
public:
    CGuildCache();
    virtual ~CGuildCache();

    void Reset();
    int FindGuildMark(int32_t key) const;
    bool IsGuildMarkCached(int32_t key) const { return FindGuildMark(key) != -1; }
    // Takes the next slot for the key without looking for an existing one; -1 when the table is full.
    int AddGuildKey(int32_t key);
    // Fills the key's slot: 8 bytes of each name, terminated; 32 emblem bytes, high nibble first.
    int SetGuildMark(int32_t key, const char* unionName, const char* guildName, const uint8_t* emblem);
    int GetCount() const { return m_iCount; }

private:
    int32_t m_iCount;
};

extern CGuildCache g_GuildCache;

class CGuildManager {
public:
    virtual ~CGuildManager() = default;
    // The hero's guild status byte is the guild master's.
    bool IsHeroGuildTopRank() const;
};

extern CGuildManager g_GuildManager;
