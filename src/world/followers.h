// The follower slots: small objects that follow an owner (least form: the slots are taken and freed;
// their flight and drawing come with the followers' code).
#pragma once

struct OBJECT;

constexpr int MAX_FOLLOWERS = 10;

extern OBJECT g_Followers[MAX_FOLLOWERS];

// Takes the first free slot for a follower of the model at the position, owned by owner; nothing in
// the Zivad Ivodov worlds or when every slot is live.
void CreateFollowers(int model, const float position[3], OBJECT* owner);
// Makes one follower in the given slot object; a live slot is kept; nothing in the Zivad Ivodov worlds.
void CreateFollower(int model, const float position[3], OBJECT* owner, OBJECT* slot);
// Frees every live slot owned by owner.
void RemoveFollowers(OBJECT* owner);
