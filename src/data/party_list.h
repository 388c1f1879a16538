// The hero's party members as the party handlers fill them and the party manager and windows read them.
#pragma once
#include <cstdint>

// One member of the hero's party as the party list message gives it.
struct PARTY_MEMBER {
    char name[11];
    uint8_t number;
    uint8_t world;
    uint8_t x, y;
    int32_t values[2];
    uint8_t hpLevel;        // 0-10, tenths of full health
    int32_t characterIndex;  // g_Characters index in view, -1 not in view, -2 to be looked for, -3 the hero
};

constexpr int MAX_PARTY_MEMBERS = 5;
extern PARTY_MEMBER g_PartyList[MAX_PARTY_MEMBERS];
extern int32_t g_iPartyCount;  // valid entries of g_PartyList
extern int32_t g_iPartyRequestKey;  // the player whose party invitation is pending

// The valid entries of g_PartyList, 0..MAX_PARTY_MEMBERS whatever g_iPartyCount holds.
int PartyMemberCount();
// No party and no pending invitation.
void ClearPartyList();
