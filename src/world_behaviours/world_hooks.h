// The world hooks of the behaviour objects that the terrain and world-object passes ask (least form).
#pragma once
#include <cstdint>
#include <memory>

#include "world_behaviours/map_process.h"

struct CHARACTER;
struct OBJECT;
class BmdModel;

// The Zivad Ivodov hooks; each answers true when it handled the call for the current world.
namespace ChaosCastleWorld {
bool SetupWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool UpdateAmbientEffect(int& strike, int& counter);
bool ObjectAmbientEffect(OBJECT* object, int& strike, int& counter);
void CreateRandomEffect(int column, int row);
}  // namespace ChaosCastleWorld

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
    // A monster or NPC of worlds 45-50 (least form: none yet).
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
    // g_Characters[index] is in the hero's party: its whole name is a member's (a name that only
    // begins a member's is another player); false outside 0..399.
    bool IsPartyMember(int index) const;
    // The event state from the server, 0 (none) to 4 (least form: only stored).
    void SetState(int state) { m_iState = state; }
    // STAND-IN (Durizi Ridazi): the event flag is stored; what else the call starts is built with the event.
    void SetEventFlag(int flag, int /*value*/) { m_byEventFlag = static_cast<uint8_t>(flag); }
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

    int32_t m_iState = 0;
    uint8_t m_byEventFlag = 0;
    uint16_t m_wAlliedScore = 0;
    uint16_t m_wCultScore = 0;
    uint8_t m_bAlliedScored = 0;
    uint8_t m_bCultScored = 0;
    uint8_t m_byPendingState = 0;
    float m_fPendingTime = 0;
};

// The swinging gate: per tick for every live world object; the move pass lowers its countdown
// (g_GateSwingCountdown of the world objects).
void UpdateGateSwing(OBJECT* object);
