// The follower slots: small objects that follow an owner.
#include "world/followers.h"

#include "data/object_records.h"
#include "data/world_number.h"

OBJECT g_Followers[MAX_FOLLOWERS];

void CreateFollower(int model, const float position[3], OBJECT* owner, OBJECT* slot) {
    if (!slot || slot->Live || CMapManager::IsChaosCastle(g_MapManager.WorldActive)) return;
    slot->Live = 1;
    slot->Type = model;
    slot->Owner = owner;
    for (int c = 0; c < 3; ++c) slot->Position[c] = position ? position[c] : 0.0f;
}

void CreateFollowers(int model, const float position[3], OBJECT* owner) {
    for (OBJECT& f : g_Followers) {
        if (f.Live) continue;
        CreateFollower(model, position, owner, &f);
        return;
    }
}

void RemoveFollowers(OBJECT* owner) {
    for (OBJECT& f : g_Followers)
        if (f.Live && f.Owner == owner) f.Live = 0;
}
