// The duel between two players that the hero takes part in or watches: duellists, channels, spectators.
#include "world_behaviours/duel_manager.h"

#include <algorithm>
#include <cstring>

#include "data/class_rules.h"
#include "data/object_records.h"
#include "net/packet_builder.h"

// Keeps the one shared state of the duel: two duellists, four channels and the list of spectators.
// Setters cut names to ten characters, and the comparisons use the same limit, so long names still
// match. Switching the duel off clears everything, while switching it on only sets the flag.
CDuelMgr g_DuelMgr;

namespace {

constexpr size_t kNameLength = 10;

// At most 10 characters, then the terminator.
void CopyName(char (&to)[kNameLength + 1], const char* from) {
    // Clearing all 11 bytes first guarantees the terminator, even for a full ten-character name; a
    // null name leaves an empty one.
    std::memset(to, 0, sizeof to);
    if (from) std::memcpy(to, from, strnlen(from, kNameLength));
}

std::string NameOf(const char* name) { return std::string(name, strnlen(name, kNameLength)); }

}  // namespace

void CDuelMgr::Reset() {
    m_bDuelOn = 0;
    m_bPetCommandSent = 0;
    std::memset(m_DuelPlayers, 0, sizeof m_DuelPlayers);
    std::memset(m_Channels, 0, sizeof m_Channels);
    m_iWatchChannel = -1;
    m_bResetBars = 0;
    m_Watchers.clear();
}

void CDuelMgr::EnableDuel(int on) {
    m_bDuelOn = on;
    if (on == 0) Reset();
}

void CDuelMgr::SetDuelPlayer(int i, int32_t key, const char* name) {
    if (i < 0 || i > 1) return;
    // Score and bars keep their old values; only Reset clears them.
    m_DuelPlayers[i].key = key;
    CopyName(m_DuelPlayers[i].name, name);
}

void CDuelMgr::SetHeroAsDuelPlayer(int i) {
    if (g_pHero) SetDuelPlayer(i, g_pHero->Key, g_pHero->Name);
}

bool CDuelMgr::IsDuelPlayer(const CHARACTER* c, int i, int withSummons) const {
    if (!c || i < 0 || i > 1) return false;
    const DuelPlayer& p = m_DuelPlayers[i];
    // Only the low 16 bits of the keys count, so 0x12345 matches 0x2345; the name must match too.
    if (static_cast<uint16_t>(c->Key) == static_cast<uint16_t>(p.key) && std::strncmp(c->Name, p.name, kNameLength) == 0)
        return true;
    return withSummons == 1 && CCharacterManager::GetBaseClass(c->Class) == 0 &&
           std::strncmp(c->OwnerName, p.name, kNameLength) == 0;
}

void CDuelMgr::SendDuelAnswer(int i, uint8_t answer) {
    const DuelPlayer& p = m_DuelPlayers[i];
    CStreamPacketEngine spe;
    spe.Init(0xC1, 0xAA);
    spe.AddByte(0x02).AddByte(answer);
    spe.AddByte(static_cast<uint8_t>((p.key >> 8) & 0xFF)).AddByte(static_cast<uint8_t>(p.key & 0xFF));
    spe.AddFixedText(p.name, kNameLength);
    spe.Send(true, false);
}

void CDuelMgr::SetChannelInfo(int c, int inUse, int open, const char* player1, const char* player2) {
    if (c < 0 || c >= kChannels) return;
    DuelChannel& ch = m_Channels[c];
    ch.inUse = inUse;
    ch.open = open;
    CopyName(ch.player1, player1);
    CopyName(ch.player2, player2);
}

void CDuelMgr::AddWatcher(const char* name) {
    // The same name can be listed twice, and RemoveWatcher takes out one entry at a time.
    if (m_Watchers.size() < kMaxWatchers) m_Watchers.push_back(NameOf(name));
}

void CDuelMgr::RemoveWatcher(const char* name) {
    const std::string wanted = NameOf(name);
    auto it = std::find(m_Watchers.begin(), m_Watchers.end(), wanted);
    if (it != m_Watchers.end()) m_Watchers.erase(it);
}

const char* CDuelMgr::GetWatcherName(unsigned index) const {
    // The pointer belongs to the list entry and holds only until the list changes.
    return index < m_Watchers.size() ? m_Watchers[index].c_str() : nullptr;
}
