// The duel between two players that the hero takes part in or watches: duellists, channels, spectators.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CHARACTER;

// One duellist: the character's server key, name (at most 10 characters, terminated), score and bars.
struct DuelPlayer {
    int32_t key;
    char name[11];
    int32_t score;
    float hpRatio;
    float sdRatio;
};

// One of the four channels a duel can be watched from.
struct DuelChannel {
    int32_t inUse;
    int32_t open;
    char player1[11];
    char player2[11];
};

class CDuelMgr {
public:
    static constexpr int kChannels = 4;
    // The most names a spectator list carries (its count is one byte); joins past it are not kept.
    static constexpr size_t kMaxWatchers = 255;

    CDuelMgr() { Reset(); }
    virtual ~CDuelMgr() = default;
    // No duel, no duellists, empty channels, no watched channel, no spectators.
    void Reset();

    // Off also resets the whole state.
    void EnableDuel(int on);
    int IsDuelEnabled() const { return m_bDuelOn; }
    void SetPetCommandSent(int sent) { m_bPetCommandSent = sent; }
    int IsPetCommandSent() const { return m_bPetCommandSent; }

    // Duellist i (0 or 1): the key and at most 10 characters of the name.
    void SetDuelPlayer(int i, int32_t key, const char* name);
    void SetHeroAsDuelPlayer(int i);
    void SetScore(int i, int score) { m_DuelPlayers[i].score = score; }
    void SetHPRatio(int i, int percent) { m_DuelPlayers[i].hpRatio = percent * 0.01f; }
    void SetSDRatio(int i, int percent) { m_DuelPlayers[i].sdRatio = percent * 0.01f; }
    const char* GetDuelPlayerName(int i) const { return m_DuelPlayers[i].name; }
    int GetScore(int i) const { return m_DuelPlayers[i].score; }
    float GetHPRatio(int i) const { return m_DuelPlayers[i].hpRatio; }
    float GetSDRatio(int i) const { return m_DuelPlayers[i].sdRatio; }
    // The character is duellist i by key and name; with summons, also a creature of base class 0 whose
    // summoner has that duellist's name.
    bool IsDuelPlayer(const CHARACTER* character, int i, int withSummons) const;
    bool IsDuelPlayerKey(uint16_t key, int i) const { return static_cast<uint16_t>(m_DuelPlayers[i].key) == key; }
    // The answer to duellist i's invitation: C1 AA 02, 1 accept or 0 refuse, the key high byte first and
    // the 10-byte name, sent encrypted.
    void SendDuelAnswer(int i, uint8_t answer);

    void SetChannelInfo(int c, int inUse, int open, const char* player1, const char* player2);
    int IsChannelInUse(int c) const { return m_Channels[c].inUse; }
    int IsChannelOpen(int c) const { return m_Channels[c].open; }
    const char* GetChannelName1(int c) const { return m_Channels[c].player1; }
    const char* GetChannelName2(int c) const { return m_Channels[c].player2; }

    void ClearWatchers() { m_Watchers.clear(); }
    // The first 10 characters of the name, fewer when a zero comes first.
    void AddWatcher(const char* name);
    // The first spectator of that name; nothing when none is listed.
    void RemoveWatcher(const char* name);
    // Null past the end of the list.
    const char* GetWatcherName(unsigned index) const;
    int GetWatcherCount() const { return static_cast<int>(m_Watchers.size()); }
    // The channel the hero watches, -1 when none.
    int GetCurrentChannel() const { return m_iWatchChannel; }
    // Set by the duel reset with the bars back at full; the spectator frame clears it when it restarts.
    int IsGaugeReset() const { return m_bResetBars; }
    void SetGaugeReset(int reset) { m_bResetBars = reset; }

    int32_t m_bDuelOn = 0;
    int32_t m_bPetCommandSent = 0;
    DuelPlayer m_DuelPlayers[2] = {};
    DuelChannel m_Channels[kChannels] = {};
    int32_t m_iWatchChannel = -1;
    int32_t m_bResetBars = 0;
    std::vector<std::string> m_Watchers;
};

extern CDuelMgr g_DuelMgr;
