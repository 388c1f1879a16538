// The world hooks of the behaviour objects that the terrain and world-object passes ask, and the Durizi Ridazi event.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "world_behaviours/map_process.h"

struct CHARACTER;
struct OBJECT;
class BmdModel;

#include "world_behaviours/chaos_castle_world.h"
#include "world_behaviours/gate_swing.h"

// The Durizi Ridazi hooks.
class CursedTemple {
public:
    virtual ~CursedTemple() = default;
    static CursedTemple* GetInstance();
    bool SetupWorldObject(OBJECT* object);
    bool TickWorldObject(OBJECT* object);
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
    bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
    // The NPCs 1087 and 1088 float at their heights.
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
    // The poison spirit's arms in its attacks.
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
    // The spirits', the event NPCs', the statue's and the relic boxes' visuals, by model in any world.
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
    // The poison spirits' strike on their target; their attack takes their skill's action.
    bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
    bool PickMonsterAction(CHARACTER* character, OBJECT* object);
    // The event's NPCs and monsters 380-405, in any world; null for other types.
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
    // g_Characters[index] is in the hero's party: its whole name is a member's (a name that only
    // begins a member's is another player); false outside 0..399.
    bool IsPartyMember(int index) const;
    // The event state from the server, 0 (none) to 4: 3 opens the barrier tiles, 4 closes them again.
    void SetState(int state);
    // Mode -1 always stores the flag, mode 0 only while waiting or at the start; a cleared flag puts the
    // held item back and closes the windows unless the result window shows.
    void SetEventFlag(int flag, int mode);
    // Whether the command (or another window's action) may be chosen; in the event worlds the command
    // window refuses 0, 1 and 9 while the flag is clear and 2 always.
    bool IsCommandAllowed(int window, int command) const;
    // The scores (allied at byte 10, cult at 11) and the holy item's carrier (bytes 6-7) of a BF 01 frame.
    void ReceiveScore(const uint8_t* packet);
    // The entry refusal's chat line by the server's code.
    void ReceiveEnterResult(int code);
    // The waiting or the playing tune by the event state.
    void PlayWorldMusic();
    // Leaving the event worlds ends the event here: its state, flag, scores and the pending use of
    // the statue or a relic box; the carrier of the holy item is kept.
    void Reset();
    // The pending use of the statue or a storage (0 none); a state is kept 10,000,000 ms at most.
    int GetPendingState() const { return m_byPendingState; }
    void SetPendingState(int state);
    // Its talk request went now.
    void MarkTime();

    uint16_t m_wHolyItemHolderKey = 0xFFFF;
    std::vector<int> m_BarrierTiles;
    int32_t m_iState = 0;
    uint8_t m_byEventFlag = 0;
    uint16_t m_wAlliedScore = 0;
    uint16_t m_wCultScore = 0;
    uint8_t m_bAlliedScored = 0;
    uint8_t m_bCultScored = 0;
    uint8_t m_byPendingState = 0;
    float m_fPendingTime = 0;
};
