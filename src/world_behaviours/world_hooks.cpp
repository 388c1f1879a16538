// The Durizi Ridazi event: its state, barrier tiles, scores, carrier, command and party rules and the
// pending use of the statue or a relic box.
#include "world_behaviours/world_hooks.h"

#include <cmath>

#include "core/packet_reader.h"
#include "net/frame_reader.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/party_manager.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world_behaviours/upcalls.h"

// Hands out the one instance that holds the event's state, flag, scores, carrier and pending use.
// Server messages change these through SetState and the Receive methods, and the object tick and
// command checks read them. SetState goes on through SetEventFlag, so a state change can also
// close windows. A pending use is set first and marked second: MarkTime starts the three seconds
// after which TickWorldObject drops it.
CursedTemple* CursedTemple::GetInstance() {
    static CursedTemple s_instance;
    return &s_instance;
}
// In the event worlds every object stops here: the pending use lapses, the altars pulse and the
// emitters 70-79 draw nothing of their own.
bool CursedTemple::TickWorldObject(OBJECT* o) {
    if (!g_MapManager.IsCursedTemple()) return false;
    // Runs once per ticked object, but the reset clears the state, so it fires once per use. Until
    // MarkTime is called the stored time lies far ahead, the difference is negative, and the use
    // does not lapse.
    if (m_byPendingState == 1 && g_fWorldTime - m_fPendingTime > 3000.0f) SetPendingState(0);
    if (o->Type == 64 || o->Type == 65 || o->Type == 80)
        o->BlendMeshLight = std::sin(g_fWorldTime * 0.001f) * 0.5f + 0.5f;
    else if (o->Type >= 70 && o->Type <= 79)
        o->HiddenMesh = -2;
    return true;
}
bool CursedTemple::IsPartyMember(int index) const {
    // Also turns away 400, the index FindCharacterByKeyClearMarks gives for no character.
    if (index < 0 || index >= MAX_CHARACTERS) return false;
    return VORN3B::CPartyManager::GetInstance()->IsPartyMemberIndex(index);
}
// Writes the fields directly instead of calling SetState(0).
void CursedTemple::Reset() {
    m_iState = 0;
    m_byEventFlag = 0;
    m_wAlliedScore = m_wCultScore = 0;
    m_bAlliedScored = m_bCultScored = 0;
    m_byPendingState = 0;
    m_fPendingTime = 0;
}
void CursedTemple::SetPendingState(int state) {
    m_byPendingState = static_cast<uint8_t>(state);
    m_fPendingTime = g_fWorldTime + 10000000.0f;
}
void CursedTemple::MarkTime() { m_fPendingTime = g_fWorldTime; }

void CursedTemple::SetState(int state) {
    m_iState = state;
    if (state == 3) {
        m_BarrierTiles.clear();
        SetTerrainAttributeList(m_BarrierTiles, false);
    } else if (state == 4) {
        SetTerrainAttributeList(m_BarrierTiles, true);
        m_BarrierTiles.clear();
    }
    if (state >= 1 && state <= 4) SetEventFlag(0, -1);
    // Needed besides the call above, because SetEventFlag leaves early, with the item still held,
    // when window 32 is visible.
    if (state == 4) ReturnPickedInventoryItem();
}

void CursedTemple::SetEventFlag(int flag, int mode) {
    // A mode 0 request in another state is not stored, yet the lines below still run and act on
    // the flag already held.
    if (mode == -1 || (mode == 0 && (m_iState == 1 || m_iState == 2))) m_byEventFlag = static_cast<uint8_t>(flag);
    if (m_byEventFlag || IsWindowVisible(32)) return;
    ReturnPickedInventoryItem();
    HideAllWindows();
}

bool CursedTemple::IsCommandAllowed(int window, int command) const {
    if (!g_MapManager.IsCursedTemple()) return true;
    if (window != 10) return m_byEventFlag != 0;
    // Command 10 depends on the flag just as 0, 1 and 9 do.
    if (command == 0 || command == 1 || command == 9 || command == 10) return m_byEventFlag != 0;
    return command != 2;
}

void CursedTemple::ReceiveScore(const uint8_t* packet) {
    PacketReader r = FrameReader(packet);
    r.Seek(6);
    const uint16_t carrier = r.Word();
    r.Seek(10);
    const uint8_t allied = r.Byte();
    const uint8_t cult = r.Byte();
    // Checked before any member is written, so a short packet changes nothing.
    if (r.Overrun()) return;
    if (m_wAlliedScore != allied) m_bAlliedScored = 1;
    else if (m_wCultScore != cult) m_bCultScored = 1;
    m_wAlliedScore = allied;
    m_wCultScore = cult;
    // Must come before the key is overwritten, since it compares the old carrier with the new one.
    ShowHolyItemCarrier(m_wHolyItemHolderKey, carrier);
    m_wHolyItemHolderKey = carrier;
}

void CursedTemple::ReceiveEnterResult(int code) {
    int text = 0;
    int64_t value = 0;
    switch (code) {
    case 3: text = 2367; break;
    case 4: text = 2368; break;
    case 5: text = 829, value = 6; break;
    case 7: text = 2865; break;
    case 8: text = 2175; break;
    default: return;
    }
    // Only code 5 has a number to fill in (6); for the others the count of 0 means value is not
    // used.
    const std::string line = FormatTextNumbers(g_TextTable.GetText(text), &value, code == 5 ? 1 : 0);
    AddChatLogLine("", line.c_str(), 4, 0);
}

