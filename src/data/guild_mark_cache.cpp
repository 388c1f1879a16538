// The guild mark cache: server guild keys to slots of the guild mark table, and the hero's guild rank.
#include "data/guild_mark_cache.h"

#include <cstring>

#include "data/object_records.h"

GuildMarkSlot g_GuildMarks[MAX_GUILD_MARKS];
CGuildCache g_GuildCache;
CGuildManager g_GuildManager;

CGuildCache::CGuildCache() { Reset(); }
CGuildCache::~CGuildCache() = default;

void CGuildCache::Reset() {
    m_iCount = 0;
    // A freed slot keeps no names: a search by guild name must not find it.
    for (GuildMarkSlot& slot : g_GuildMarks) {
        slot.key = -1;
        slot.unionName[0] = 0;
        slot.guildName[0] = 0;
    }
}

int CGuildCache::FindGuildMark(int32_t key) const {
    for (int i = 0; i < m_iCount && i < MAX_GUILD_MARKS; ++i)
        if (g_GuildMarks[i].key == key) return i;
    return -1;
}

int CGuildCache::AddGuildKey(int32_t key) {
    if (m_iCount >= MAX_GUILD_MARKS) return -1;
    g_GuildMarks[m_iCount].key = key;
    return m_iCount++;
}

static void CopyName(char (&out)[9], const char* in) {
    std::memset(out, 0, sizeof out);
    if (in) std::memcpy(out, in, strnlen(in, 8));  // up to 8 bytes; a shorter text ends at its terminator
}

int CGuildCache::SetGuildMark(int32_t key, const char* unionName, const char* guildName, const uint8_t* emblem) {
    const int index = FindGuildMark(key);
    if (index < 0) return -1;
    GuildMarkSlot& slot = g_GuildMarks[index];
    CopyName(slot.unionName, unionName);
    CopyName(slot.guildName, guildName);
    if (emblem)
        for (int k = 0; k < 32; ++k) {
            slot.emblem[2 * k] = static_cast<uint8_t>(emblem[k] >> 4);
            slot.emblem[2 * k + 1] = static_cast<uint8_t>(emblem[k] & 0x0F);
        }
    return index;
}

bool CGuildManager::IsHeroGuildTopRank() const { return g_pHero && g_pHero->GuildStatus == 0x80; }
