// The summon system: the book's glow and idle creature, the curse marks and the summon skills' effects.
#include "pets/summon_system.h"

#include <cmath>
#include <map>

#include "characters/character_actions.h"
#include "characters/upcalls.h"
#include "core/constants/maker_word.h"
#include "data/effect_type_numbers.h"
#include "data/model_numbers.h"
#include "data/upcalls.h"
#include "pets/upcalls.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"

// Shows the summoner's book and casts, and sends the hero's cast request. On drawn frames
// UpdateSummonEquipmentEffect keeps the glow and idle creature up; on a cast, CastSummonSkill
// picks the target, sends the request and calls CreateSkillEffect. Effect types 433 and 434 serve
// twice: sub-type 0 is the idle creature and sub-type 1 the curse mark, and the removals rely on
// that. The glow, creature and marks are tied to the character's object, which is how the checks
// and removals find them.
CSummonSystem g_SummonSystem;

namespace {

// Effect type of a curse skill's mark, always sub-type 1 (sub-type 0 is the book's spirit); 0 for other skills.
int TargetEffectOf(int skill) { return skill == 223 ? 433 : skill == 224 ? 434 : 0; }

}  // namespace

void CSummonSystem::AddTargetEffect(int skill, OBJECT* object) {
    const int type = TargetEffectOf(skill);
    // The HasEffect check allows a call on every frame without piling up marks.
    if (!object || type == 0 || HasEffect(type, object, 1)) return;
    SpawnEffect(type, object->Position, object->Angle, object->Light, 1, object);
}

void CSummonSystem::RemoveTargetEffect(int skill, OBJECT* object) {
    const int type = TargetEffectOf(skill);
    // Sub-type 1 leaves the idle creature of the same type in place.
    if (object && type != 0) RemoveEffectsOf(type, object, 1);
}

void CSummonSystem::RemoveEquipmentEffect(CHARACTER* character) {
    RemoveBookEffect(character);
    RemoveSummonEffects(character);
}

void RemoveFigureEquipmentEffects(CHARACTER* character) { g_SummonSystem.RemoveEquipmentEffect(character); }

void CSummonSystem::RemoveBookEffect(CHARACTER* character) {
    if (!character) return;
    // Ribbons and ring go together: CreateBookEffect makes the ring just when the ribbons are
    // missing, so a ring removed alone would not come back.
    RemoveRibbons(322, &character->Object, 14);
    RemoveEffectsOf(EFFECT_BOOK_RING, &character->Object, -1);
}

void CSummonSystem::RemoveSummonEffects(CHARACTER* character) {
    if (!character) return;
    for (int type : {433, 434, 435}) RemoveEffectsOf(type, &character->Object, 0);
}

// The character effect renderers ask for the curse marks by the skill, on every drawn frame.
void AddSummonTargetEffect(int skill, OBJECT* object) { g_SummonSystem.AddTargetEffect(skill, object); }
void RemoveSummonTargetEffect(int skill, OBJECT* object) { g_SummonSystem.RemoveTargetEffect(skill, object); }

namespace {

// A random phase per character key, drawn once and kept while the client runs.
uint8_t SummonSeed(int16_t key) {
    static std::map<int16_t, uint8_t> seeds;
    auto found = seeds.find(key);
    if (found != seeds.end()) return found->second;
    const uint8_t seed = static_cast<uint8_t>(Random() % 256);
    seeds[key] = seed;
    return seed;
}

void BookLight(int level, float out[3]) {
    static const float kLights[6][3] = {{1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.5f}, {0.5f, 0.1f, 1.0f},
                                        {1.0f, 0.5f, 0.0f}, {1.0f, 0.2f, 0.2f}, {0.3f, 0.5f, 1.0f}};
    // Levels up to 2 and above 13 share band 0, and 11 to 13 share band 5; level 9 gives band 4,
    // the light 1.0, 0.2, 0.2.
    const int band = level <= 2 || level > 13 ? 0 : level <= 4 ? 1 : level <= 6 ? 2 : level <= 8 ? 3 : level <= 10 ? 4 : 5;
    VectorCopy(kLights[band], out);
}

// The book's ribbons, ring and glow at the bearer's bone 37.
void CreateBookEffect(CHARACTER* c, int level) {
    OBJECT* o = &c->Object;
    float p[3], light[3];
    BoneOrPosition(o, 37, p);
    BookLight(level, light);
    // The ribbons last between frames and are made once; the sprites and particles below are asked
    // for again on each call.
    if (!HasRibbon(322, o, 14)) {
        for (int i = 0; i < 4; ++i) SpawnRibbon(322, p, p, o->Angle, 14, o, 18.0f, -1, 0, 0, o->SkillTarget, light);
        if (level >= 12) SpawnEffect(EFFECT_BOOK_RING, p, o->Angle, light, 0, o);
    }
    if (level >= 5) CreateBillboardSprite(32131, p, 0.7f, light, o, 0.0f, 0);
    if (level >= 7) CreateBillboardSprite(32114, p, 0.8f, light, o, 0.0f, 0);
    // A full turn takes 7200 units of world time: 7400 / 20 is 370, which leaves 10 degrees.
    if (level >= 9)
        CreateBillboardSprite(32114, p, 1.0f, light, o, static_cast<float>(static_cast<int>(g_fWorldTime / 20.0f) % 360),
                              0);
    if (level >= 13 && Random() % 4 != 0) SpawnParticle(32049, p, o->Angle, light, 23, 0.5f, o);
}

// The idle creature of the first three books, shown while its slow sine is high.
void CreateSummonEffect(CHARACTER* c, int model) {
    OBJECT* o = &c->Object;
    // Actions 172 to 175 are the casts set by SetCastAction, so no idle creature is made during a
    // cast.
    if (g_MapManager.WorldActive == 74 || (o->CurrentAction >= 172 && o->CurrentAction <= 175)) return;
    const uint8_t seed = SummonSeed(c->Key);
    // Models 3721 to 3726 have the glow but no idle creature.
    const int type = model == 3718 ? 433 : model == 3719 ? 434 : model == 3720 ? 435 : 0;
    if (type == 0 || HasEffect(type, o, 0) || c->SafeZone) return;
    // The wave repeats about every 15708 units of world time and is above 0.3 for some 40 percent
    // of it. The seed shifts it by up to 6.12 radians, nearly a full cycle, so that summoners
    // differ in when their creature shows. This gates just the making; a creature already there is
    // not removed here.
    if (std::sin(g_fWorldTime * 0.0004f + seed * 0.024f) <= 0.3f) return;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(type, o->Position, o->Angle, white, 0, o, -1, seed);
}

}  // namespace

// The character renderer hands every summoner's left-hand part on each drawn frame.
void UpdateSummonEquipmentEffect(CHARACTER* character, int type, int level, int /*option*/) {
    if (!character) return;
    if (type >= 3718 && type <= 3726) {
        CreateBookEffect(character, level);
        CreateSummonEffect(character, type);
    } else {
        g_SummonSystem.RemoveBookEffect(character);
        g_SummonSystem.RemoveSummonEffects(character);
    }
}

namespace {

// The circle layers under the caster, coloured by the skill.
void CreateCastEffect(const float position[3], const float angle[3], int skill) {
    const int k = skill - 223;
    static const float kInner[3][3] = {{1.0f, 0.5f, 0.0f}, {0.0f, 0.7f, 1.0f}, {0.6f, 0.3f, 0.9f}};
    static const float kMiddle[3][3] = {{1.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.8f, 0.1f, 0.6f}};
    static const float kOuter[3][3] = {{1.0f, 0.5f, 0.8f}, {0.8f, 0.5f, 1.0f}, {0.9f, 0.1f, 1.0f}};
    static const float kGround[3][3] = {{1.0f, 0.6f, 0.4f}, {0.7f, 0.7f, 1.0f}, {0.6f, 0.6f, 0.9f}};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(EFFECT_MAGIC_GROUND1, position, angle, white, 10);
    SpawnEffect(EFFECT_MAGIC_GROUND1, position, angle, kGround[k], 9);
    for (int type = 436; type <= 438; ++type) SpawnEffect(type, position, angle, kInner[k], 0);
    for (int type = 439; type <= 441; ++type) SpawnEffect(type, position, angle, kMiddle[k], 0);
    SpawnEffect(442, position, angle, kOuter[k], 0);
}

// The book's level sets how strong the creature comes.
int SummonGrade(const CHARACTER* caster) {
    const int level = caster->Weapon[1].Level;
    return level >= 11 ? 2 : level >= 7 ? 1 : 0;
}

// One side of the beast's start: 150 to 449 units off in plus, 150 to 399 in minus.
float BeastOffset() {
    if (Random() % 2 == 0) return static_cast<float>(Random() % 300 + 150);
    return -static_cast<float>(Random() % 250 + 150);
}

void CreateSummonedCreature(int skill, CHARACTER* caster, OBJECT* object, float x, float y) {
    const int grade = SummonGrade(caster);
    const float target[3] = {x, y, GetTerrainHeight(x, y)};
    float start[3];
    VectorCopy(object->Position, start);
    switch (skill) {
    case 223:
        // The axes are drawn separately and neither offset is under 150, so the beast starts at
        // least 212 units away.
        start[0] += BeastOffset();
        start[1] += BeastOffset();
        // The argument that carries the light in other calls holds the target point here, and the
        // grade goes as the sub-type.
        SpawnEffect(EFFECT_BEAST, start, object->Angle, target, grade);
        PlaySoundEffect(795);
        break;
    case 224: {
        mat34_t m;
        // The step is turned by the caster's angle, which CreateSkillEffect has already set
        // towards the target.
        EulerToMatrix(object->Angle, m);
        const float ahead[3] = {0.0f, -100.0f, 0.0f};
        vec3_t step;
        RotateVector(ahead, m, step);
        VectorAdd(start, step, start);
        SpawnEffect(EFFECT_THROWER, start, object->Angle, target, grade);
        PlaySoundEffect(797);
        break;
    }
    default: {
        const float ones[3] = {1.0f, 1.0f, 1.0f};
        // Skill 225 starts at the target itself. The sub-type is 0 here, and the grade goes in the
        // last argument.
        SpawnEffect(EFFECT_SUMMON_STORM, target, ones, ones, 0, nullptr, grade);
        // Grades 0, 1 and 2 give 2, 4 and 8 ribbons: a wide and a narrow one at each step of 90
        // degrees.
        const int pairs = grade == 0 ? 1 : grade == 1 ? 2 : 4;
        for (int i = 0; i < pairs; ++i) {
            const float angle[3] = {0.0f, 0.0f, 90.0f * i};
            for (float width : {100.0f, 20.0f}) SpawnRibbon(32220, target, target, angle, 24, nullptr, width);
        }
        PlaySoundEffect(799);
        break;
    }
    }
}

}  // namespace

namespace {

// The summoning cast of a rider plays the mount's own cast action.
void SetCastAction(CHARACTER* caster, OBJECT* object) {
    const int mount = caster->Helper.Type;
    // A caster on none of the three mounts gets 172. CreateSummonEffect tests this same range, so
    // an action added here must be covered there too.
    const int action =
        mount == MODEL_MOUNT_7795 ? 173 : mount == MODEL_MOUNT_7796 ? 174 : mount == MODEL_MOUNT_7830 ? 175 : 172;
    SetAction(object, action, true);
}

}  // namespace

void CSummonSystem::CreateSkillEffect(int skill, CHARACTER* caster, OBJECT* object, int tileX, int tileY) {
    // These bounds also protect the colour tables in CreateCastEffect, which are indexed by skill
    // - 223.
    if (!caster || !object || skill < 223 || skill > 225) return;
    const float x = tileX * 100.0f, y = tileY * 100.0f;
    // The turn comes first because the cast circle and the start of skill 224's creature use the
    // new angle.
    object->Angle[2] = CalcAngle(object->Position[0], object->Position[1], x, y);
    SetCastAction(caster, object);
    CreateCastEffect(object->Position, object->Angle, skill);
    RemoveSummonEffects(caster);
    CreateSummonedCreature(skill, caster, object, x, y);
}

int CSummonSystem::CastSummonSkill(int skill, CHARACTER* hero, OBJECT* heroObject) {
    if (skill < 223 || skill > 225 || !hero || !heroObject) return 0;
    GetSkillTargetPoint(hero);
    int tileX = 0, tileY = 0;
    GetHeroTargetTile(&tileX, &tileY);
    const int selected = GetSelectedCharacter();
    int targetKey = -1;
    if (CanAttackCharacter()) {
        if (CHARACTER* target = GetCharacter(selected)) {
            targetKey = target->Key;
            tileX = target->PositionX;
            tileY = target->PositionY;
            SetHeroTargetTile(tileX, tileY);
        }
    }
    QueueHeroSkill(false, skill, selected);
    // Out of range, the skill has been queued but no request is sent and no effect shown.
    if (!IsHeroInSkillRange(hero, skill)) return 0;
    const bool targeted = targetKey != -1;
    // World units become tiles by dropping the fraction: 12050 becomes 120. The request takes the
    // target's position from here, while the effects below use its tile.
    const int x = targeted ? static_cast<int>(hero->SkillTargetPosition[0] / 100.0f) : tileX;
    const int y = targeted ? static_cast<int>(hero->SkillTargetPosition[1] / 100.0f) : tileY;
    // The full circle maps to 256 steps: 90 degrees gives 64. Going through int lets -90 give -64
    // and wrap to 192, and 360 wrap to 0.
    const uint8_t heading = static_cast<uint8_t>(static_cast<int>(heroObject->Angle[2] / 360.0f * 256.0f));
    uint8_t serial = 0;
    SendRequestAreaMagic(skill, x, y, heading, 0, 0, targeted ? targetKey : 0, &serial, SUMMONER_HIDDEN_NAME);
    // The effects start at once, without waiting for an answer to the request.
    CreateSkillEffect(skill, hero, heroObject, tileX, tileY);
    return 0;
}
