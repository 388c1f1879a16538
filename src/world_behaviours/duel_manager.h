// The duel between two players that the hero takes part in or watches (least form: the duel-on flag
// and the two duellists).
#pragma once
#include <cstdint>

struct CHARACTER;

// One duellist: the character's server key and name (at most 10 characters, terminated).
struct DuelPlayer {
    int32_t key;
    char name[11];
};

class CDuelMgr {
public:
    virtual ~CDuelMgr() = default;
    // Back to no duel.
    void Reset();

    bool IsDuelEnabled() const { return m_bDuelOn; }
    // Duellist i (0 or 1): the key and at most 10 characters of the name.
    void SetDuelPlayer(int i, int32_t key, const char* name);
    // The character is duellist i by key and name; with summons, also a creature of base class 0 whose
    // summoner has that duellist's name.
    bool IsDuelPlayer(const CHARACTER* character, int i, int withSummons) const;

    bool m_bDuelOn = false;
    DuelPlayer m_DuelPlayers[2] = {};
};

extern CDuelMgr g_DuelMgr;
