// The duel between two players that the hero takes part in or watches (least form).
#include "world_behaviours/duel_manager.h"

#include <cstring>

#include "data/class_rules.h"
#include "data/object_records.h"

CDuelMgr g_DuelMgr;

namespace {
constexpr size_t kNameLength = 10;
}  // namespace

void CDuelMgr::Reset() {
    m_bDuelOn = false;
    std::memset(m_DuelPlayers, 0, sizeof m_DuelPlayers);
}

void CDuelMgr::SetDuelPlayer(int i, int32_t key, const char* name) {
    if (i < 0 || i > 1) return;
    DuelPlayer& p = m_DuelPlayers[i];
    p.key = key;
    std::memset(p.name, 0, sizeof p.name);
    if (name) std::memcpy(p.name, name, strnlen(name, kNameLength));
}

bool CDuelMgr::IsDuelPlayer(const CHARACTER* c, int i, int withSummons) const {
    if (!c || i < 0 || i > 1) return false;
    const DuelPlayer& p = m_DuelPlayers[i];
    if (static_cast<uint16_t>(c->Key) == static_cast<uint16_t>(p.key) && std::strncmp(c->Name, p.name, kNameLength) == 0) return true;
    return withSummons == 1 && CCharacterManager::GetBaseClass(c->Class) == 0 &&
           std::strncmp(c->OwnerName, p.name, kNameLength) == 0;
}
