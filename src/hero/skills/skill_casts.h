// The casts of the queued skill on its target when the hero has reached it, one per skill group.
#pragma once

struct CHARACTER;
struct OBJECT;

// Each casts g_QueuedSkill (a slot when g_QueuedSkillIsSlot) on g_QueuedSkillTarget.
void CastTargetSkill(CHARACTER* hero, OBJECT* heroObject);
void CastMagicSkill(CHARACTER* hero, OBJECT* heroObject);
void CastClass2Skill(CHARACTER* hero, OBJECT* heroObject);
void CastClass6Skill(CHARACTER* hero, OBJECT* heroObject);
// Class code 5: 217, 215, 455, 219, 220 and 454 at the queued character by its key, 214, 458, 462 and
// 216 at its tile, 218, 469, 470 on the hero, 221 and 222 around its tile.
void CastClass035Skill(CHARACTER* hero, OBJECT* heroObject);
// The class-5 cast pose by the mount: 157, 158, 159 on 7795, 7796, 7830, else 156.
int Class5CastPose(const CHARACTER* hero);
