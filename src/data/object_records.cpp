// The object and character records and the character table.
#include "data/object_records.h"

#include <cstring>

CHARACTER g_Characters[MAX_CHARACTERS + 1];
CHARACTER* g_pHero = &g_Characters[0];

void OBJECT::Reset() {
    // Everything after the vtable pointer is plain data.
    std::memset(&Live, 0, reinterpret_cast<char*>(&HelperLook + 1) - reinterpret_cast<char*>(&Live));
}

void CHARACTER::Reset() {
    Object.Reset();
    SafeZone = 0;
    Class = 0;
    std::memset(Name, 0, sizeof(Name));
    Key = 0;
    TargetIndex = 0;
    Level = 0;
    MonsterType = 0;
    ArrivalCountdown = 0;
    QuestThreeDone = 0;
    GuildStatus = 0;
    GuildMarkIndex = 0;
    DeathTimer = 0;
    TileX = 0;
    TileY = 0;
}

CHARACTER* GetCharacter(int index) { return &g_Characters[index]; }

OBJECT* UpdateObjectAlpha(OBJECT* o) {
    if (o->AlphaFade) {
        if (o->AlphaTarget > o->Alpha) {
            o->Alpha += 0.05f;
            if (o->Alpha > 1.0f) o->Alpha = 1.0f;
        } else if (o->Alpha > o->AlphaTarget) {
            o->Alpha -= 0.05f;
            if (o->Alpha < 0.0f) o->Alpha = 0.0f;
        }
    } else {
        o->Alpha += (o->AlphaTarget - o->Alpha) * 0.1f;
    }
    if (o->BlendMeshLight > o->Alpha) o->BlendMeshLight = o->Alpha;
    return o;
}
