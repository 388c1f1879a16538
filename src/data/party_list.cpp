// The hero's party members as the party handlers fill them and the party manager and windows read them.
#include "data/party_list.h"

PARTY_MEMBER g_PartyList[MAX_PARTY_MEMBERS];
int32_t g_iPartyCount = 0;
int32_t g_iPartyRequestKey = 0;

int PartyMemberCount() {
    if (g_iPartyCount < 0) return 0;
    return g_iPartyCount > MAX_PARTY_MEMBERS ? MAX_PARTY_MEMBERS : g_iPartyCount;
}

void ClearPartyList() {
    g_iPartyCount = 0;
    g_iPartyRequestKey = 0;
}
