// What the skill casts share: the queued skill and target, turning the hero and the bytes of the
// area-skill request.
#include "hero/skills/skill_cast_common.h"

#include "core/math_3d.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_target_permission.h"

// Holds the helpers from which the class casts build their requests. Some resolve the queue
// globals to a skill number, a character record or a key; others turn the hero to
// SkillTargetPosition or pack headings and tile offsets into single bytes. The heading functions
// just convert the angle they are given, so the turn has to come first when the byte should point
// at the target.
uint8_t g_HeroAreaSerial = 0;

namespace {

// The sixteen values from -8 to 7 are what fits in four bits once 8 is added.
int ClampOffset(int v) { return v < -8 ? -8 : (v > 7 ? 7 : v); }

}  // namespace

int QueuedSkillNumber() {
    // Without the slot flag the queue already holds the skill number, which is returned unchecked.
    if (!g_QueuedSkillIsSlot) return g_QueuedSkill;
    if (!g_HeroAttributes || g_QueuedSkill < 0 || g_QueuedSkill >= MAX_HERO_SKILLS) return 0;
    return g_HeroAttributes->skills[g_QueuedSkill];
}

CHARACTER* QueuedSkillTargetCharacter() {
    // The queue is filled from selections, but a stale index must never reach past the table.
    if (g_QueuedSkillTarget < 0 || g_QueuedSkillTarget >= MAX_CHARACTERS) return nullptr;
    return &g_Characters[g_QueuedSkillTarget];
}

void AimHeroAt(CHARACTER* hero, OBJECT* heroObject, const CHARACTER& target) {
    for (int c = 0; c < 3; ++c) hero->SkillTargetPosition[c] = target.Object.Position[c];
    FaceHeroTargetPoint(hero, heroObject);
}

void FaceHeroTargetPoint(CHARACTER* hero, OBJECT* heroObject) {
    heroObject->Angle[2] = CalcAngle(heroObject->Position[0], heroObject->Position[1], hero->SkillTargetPosition[0],
                                     hero->SkillTargetPosition[1]);
}

uint8_t HeadingByte(float heading, float scale) {
    // A full 360 at scale 256 gives 256, which the byte cast wraps to 0; at scale 255 it gives
    // 255.
    return static_cast<uint8_t>(static_cast<int>(heading / 360.0f * scale));
}

uint8_t BackHeadingByte(float heading) {
    // The sum is not brought back under 360: heading 270 gives 318, of which the cast keeps 62.
    return static_cast<uint8_t>(static_cast<int>((heading + 180.0f) / 360.0f * 255.0f));
}

uint8_t PackTileOffset(int dx, int dy) {
    dx = ClampOffset(dx), dy = ClampOffset(dy);
    // For dx 3 and dy -2 the nibbles are 11 and 6, so the byte is 0xB6; no offset at all gives
    // 0x88.
    return static_cast<uint8_t>(((dx + 8) << 4) | ((dy + 8) & 15));
}

uint8_t TargetOffsetByte(const CHARACTER* hero) {
    return PackTileOffset(g_TargetX - hero->PositionX, g_TargetY - hero->PositionY);
}

uint8_t TargetPointOffsetByte(const CHARACTER* hero) {
    return PackTileOffset(TargetPointTileX(hero) - hero->PositionX, TargetPointTileY(hero) - hero->PositionY);
}

uint8_t TargetPointCellByte(const CHARACTER* hero) {
    const OBJECT& o = hero->Object;
    return CalcDirectionByte(o.Position[0], o.Position[1], static_cast<int>(hero->SkillTargetPosition[0]),
                             static_cast<int>(hero->SkillTargetPosition[1]));
}

int TargetPointTileX(const CHARACTER* hero) { return static_cast<int>(hero->SkillTargetPosition[0] / 100.0f); }
int TargetPointTileY(const CHARACTER* hero) { return static_cast<int>(hero->SkillTargetPosition[1] / 100.0f); }

int QueuedTargetKey(CHARACTER* hero) {
    if (g_QueuedSkillTarget == -1) return 0xFFFF;
    // The mask turns a key of -1 into the same 0xFFFF.
    return GetAttackableTargetKey(hero, g_QueuedSkillTarget) & 0xFFFF;
}

int HeroCurrentSkill(const CHARACTER* hero) {
    if (!hero || !g_HeroAttributes || hero->SkillSlot >= 150) return 0;
    return g_HeroAttributes->skills[hero->SkillSlot];
}

int HeroAgility() {
    return g_HeroAttributes ? g_HeroAttributes->agility + g_HeroAttributes->addedAgility : 0;
}

int HeroEnergy() {
    return g_HeroAttributes ? g_HeroAttributes->energy + g_HeroAttributes->addedEnergy : 0;
}

void StepTowardHero(float heading, uint8_t& x, uint8_t& y) {
    int octant = static_cast<int>(heading / 45.0f);
    if (octant < 0) octant = -octant;
    // A heading of 360 gives 8, which has no table entry, so the tile stays as it is.
    if (octant > 7) return;
    static const int dx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static const int dy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    // Heading 100 falls in octant 2, so tile (10, 20) becomes (9, 20).
    x = static_cast<uint8_t>(x + dx[octant]);
    y = static_cast<uint8_t>(y + dy[octant]);
}

bool IsNeighbourTileTarget(const CHARACTER& target) {
    const int type = static_cast<uint16_t>(target.MonsterType);
    return type == 277 || type == 278 || type == 283 || type == 288;
}
