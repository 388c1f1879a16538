// The party manager: links the party member list to the characters in view.
#include "data/party_manager.h"

#include <cstring>

#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/party_list.h"

namespace VORN3B {

CPartyManager* CPartyManager::GetInstance() {
    static CPartyManager* s_instance = new CPartyManager();
    return s_instance;
}

// Whole names only: the compared length is the longer of the two, an empty character name counting as 1.
static bool SameName(const char (&memberField)[11], const char (&characterField)[32]) {
    // Both fields copied terminated, so an unterminated one is never read past.
    char member[sizeof memberField + 1] = {};
    char character[sizeof characterField + 1] = {};
    std::memcpy(member, memberField, sizeof memberField);
    std::memcpy(character, characterField, sizeof characterField);
    const size_t memberLength = std::strlen(member);
    size_t characterLength = std::strlen(character);
    if (characterLength == 0) characterLength = 1;
    const size_t n = memberLength > characterLength ? memberLength : characterLength;
    return std::strncmp(member, character, n) == 0;
}

void CPartyManager::SearchPartyMembers() {
    const int count = PartyMemberCount();
    for (int c = 0; c < MAX_CHARACTERS; ++c) {
        const CHARACTER& ch = g_Characters[c];
        const OBJECT& o = ch.Object;
        if (!o.Live || !o.Visible || o.Kind != 1 || o.Type != MODEL_PLAYER || o.Alpha <= 0.0f || ch.Dying != 0)
            continue;
        for (int m = 0; m < count; ++m) {
            PARTY_MEMBER& member = g_PartyList[m];
            if (member.characterIndex != -2 || !SameName(member.name, ch.Name)) continue;
            member.characterIndex = c;
            break;
        }
    }
    for (int m = 0; m < count; ++m) {
        PARTY_MEMBER& member = g_PartyList[m];
        if (member.characterIndex >= 0) continue;
        member.characterIndex = (g_pHero && SameName(member.name, g_pHero->Name)) ? -3 : -1;
    }
}

bool CPartyManager::IsPartyMember(const CHARACTER* character) const {
    if (!character) return false;
    const int count = PartyMemberCount();
    for (int m = 0; m < count; ++m)
        if (SameName(g_PartyList[m].name, character->Name)) return true;
    return false;
}

bool CPartyManager::IsPartyMemberIndex(int index) const {
    if (index < 0 || index >= MAX_CHARACTERS) return false;
    return IsPartyMember(&g_Characters[index]);
}

}  // namespace VORN3B
