// The two halves of a teleport on a body, weapon sparks, and the shots and volleys of bows and crossbows.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// Tick count (ms) at which the hero's own teleport arrival started; skill use waits after it.
extern uint32_t g_HeroTeleportInTick;
// The skill of the last shot fired or of the hero's last point request; the storm of 49 carries it.
extern int g_LastSkill;

// Action 151, fading out, with the flash and its sound.
void StartTeleportOut(OBJECT* body);
// Action 151 from its middle frame, fading in, with the flash and its sound.
void StartTeleportIn(OBJECT* body);
// Two sparks at the link bone of the right (0) or left (1) weapon.
void SpawnWeaponBoneSparks(CHARACTER* c, int hand);
// One shot: the projectile of the crossbow in the right hand and of the bow in the left, each when held.
void FireArrow(CHARACTER* c, OBJECT* body, OBJECT* target, int skillSlot, int flag, uint16_t skill);
// The shots of one attack; flag 1 fans them out by the bow and the learned passive skill.
void FireArrowVolley(CHARACTER* c, OBJECT* body, OBJECT* target, int skillSlot, int flag, int skill);
// The arrows of an attack at its release: players in their shooting actions and the archer models.
void FireReleaseArrows(CHARACTER* c, OBJECT* body);
