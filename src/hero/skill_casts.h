// The casts of the queued skill on its target when the hero has reached it, one per skill group.
#pragma once

struct CHARACTER;
struct OBJECT;

// Each casts g_QueuedSkill (a slot when g_QueuedSkillIsSlot) on g_QueuedSkillTarget.
void CastTargetSkill(CHARACTER* hero, OBJECT* heroObject);
void CastMagicSkill(CHARACTER* hero, OBJECT* heroObject);
void CastClass2Skill(CHARACTER* hero, OBJECT* heroObject);
void CastClass6Skill(CHARACTER* hero, OBJECT* heroObject);
