// The dual-weapon class's skills: their actions and gates, the magic request, the dash to a target's
// side, the frame window, the start effects and sounds, the counting combo and the combo numbers.
#include <cmath>
#include <initializer_list>

#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/upcalls.h"
#include "core/constants/maker_word.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/text_search.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "net/game_session.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// Turns a skill number into an action, a request and a burst of effects, each by its own branch on
// the number. A dash checks the aimed tile, asks for a tile beside the target and then sends the
// skill through the common request gate. The frame window, the once-per-cast flag and the combo
// counter are members that carry over between calls until something resets them. Combo hits are
// first collected in a small buffer and then shown together, which empties it.
constexpr float TILE = 100.0f;
// Either bit alone closes a tile, since the dash tests with a bitwise and.
constexpr uint16_t TILE_CLOSED = 0x0004 | 0x0008;
constexpr float NO_WINDOW_END = 9999.0f;

// The tile byte of a world coordinate; a coordinate far off the map gives tile 0.
uint8_t TileByte(float v) {
    const float t = v / TILE;
    // The range test must come before the cast, because converting a float that does not fit an
    // int is undefined.
    if (!std::isfinite(t) || std::fabs(t) > 1.0e6f) return 0;
    // The fraction is cut and the low 8 bits are kept: 12345.0 gives 123, 25600.0 wraps to 0 and
    // -100.0 gives 255.
    return static_cast<uint8_t>(static_cast<int>(t));
}

// Only the bounds are checked: -1 and MAX_CHARACTERS give null, but a valid index gives its slot
// whether or not a character is using it.
CHARACTER* CharacterAt(int index) { return index >= 0 && index < MAX_CHARACTERS ? &g_Characters[index] : nullptr; }

// The character the object aims its skill at, or null.
CHARACTER* SkillTargetOf(const OBJECT* o) { return CharacterAt(o->SkillTarget); }

void Spawn(int type, const float position[3], const float angle[3], const float light[3], int subType,
           OBJECT* owner, float scale = 0.0f) {
    SpawnEffect(type, position, angle, light, subType, owner, -1, 0, 0, 0, scale, -1);
}

void Spawn(int type, const float position[3], const float angle[3], float r, float g, float b, int subType,
           OBJECT* owner, float scale = 0.0f) {
    const float light[3] = {r, g, b};
    Spawn(type, position, angle, light, subType, owner, scale);
}

// The object's angle turned to face the point.
void TurnedAngle(const OBJECT* o, const float target[3], float out[3]) {
    VectorCopy(o->Angle, out);
    // Only the third angle is replaced; the other two stay as copied from the object.
    out[2] = CalcAngle(o->Position[0], o->Position[1], target[0], target[1]);
}

// Two sparks a little ahead, three at the body and two more ahead, all along the angle.
void SpawnForwardFan(const OBJECT* o, const float angle[3]) {
    const float ahead[3] = {0.0f, 20.0f, 0.0f};
    float m[3][4], turned[3], p1[3];
    EulerToMatrix(angle, m);
    // Rotating the 20-unit local y offset keeps the point in front of the body whichever way it
    // faces; with all angles zero it is simply the position plus 20 in y.
    RotateVector(ahead, m, turned);
    VectorAdd(o->Position, turned, p1);
    const float light[3] = {0.8f, 0.9f, 1.6f};
    for (int i = 0; i < 2; ++i) Spawn(9513, p1, angle, light, 0, nullptr);
    for (int i = 0; i < 3; ++i) Spawn(9511, o->Position, angle, light, 0, nullptr);
    for (int i = 0; i < 2; ++i) Spawn(9512, p1, angle, light, 0, nullptr);
}

// The charge of skills 266 to 268 and their master forms, in one colour set.
struct ChargeColours {
    float ring[3];
    int ringSub;
    float wave[3];
    float spark[3];
    float burst[3];
    int burstSub;
    float flash[3];
};

// The colour set also carries the sub-types of the ring and the burst, so the three charges differ
// by data alone.
void SpawnCharge(OBJECT* o, const ChargeColours& k) {
    Spawn(32280, o->Position, o->Angle, k.ring, k.ringSub, o, 1.0f);
    for (int i = 0; i < 3; ++i) {
        // The three waves shrink with i: scales 1.0, 0.85 and 0.70.
        Spawn(596, o->Position, o->Angle, k.wave, 0, o, 1.0f - 0.15f * static_cast<float>(i));
        Spawn(31764, o->Position, o->Angle, k.spark, 0, o, 1.0f);
    }
    Spawn(593, o->Position, o->Angle, k.burst, k.burstSub, o, 1.0f);
    Spawn(EFFECT_MAGIC_GROUND1, o->Position, o->Angle, k.flash, 13, nullptr);
}

constexpr ChargeColours kBlueCharge = {{0.2f, 0.4f, 1.0f}, 0, {0.6f, 0.65f, 1.0f}, {0.65f, 0.8f, 1.0f},
                                       {0.5f, 0.55f, 1.0f}, 0, {0.5f, 0.55f, 0.9f}};
constexpr ChargeColours kVioletCharge = {{0.5f, 0.28f, 1.0f}, 1, {1.0f, 0.35f, 1.0f}, {0.8f, 0.4f, 1.0f},
                                         {0.85f, 0.2f, 1.0f}, 4, {0.78f, 0.2f, 1.0f}};
constexpr ChargeColours kRedCharge = {{1.0f, 0.15f, 0.0f}, 2, {1.0f, 0.1f, 0.0f}, {1.0f, 0.3f, 0.2f},
                                      {1.0f, 0.2f, 0.0f}, 5, {1.0f, 0.15f, 0.0f}};

void Set(float v[3], float r, float g, float b) { v[0] = r, v[1] = g, v[2] = b; }

// Colour and digit size of a combo hit by its damage type.
float ComboColour(int type, bool onHero, float colour[3]) {
    // Only type 0 depends on who was hit: red on the hero, orange on anyone else. Types 1 to 3
    // return the large size 50, and an unknown type falls back to white at 15.
    switch (type) {
    case 0: onHero ? Set(colour, 1.0f, 0.0f, 0.0f) : Set(colour, 1.0f, 0.6f, 0.0f); return 15.0f;
    case 1: Set(colour, 0.0f, 1.0f, 1.0f); return 50.0f;
    case 2: Set(colour, 0.0f, 1.0f, 0.6f); return 50.0f;
    case 3: Set(colour, 0.0f, 0.6f, 1.0f); return 50.0f;
    case 4: Set(colour, 1.0f, 0.0f, 1.0f); return 15.0f;
    case 5: Set(colour, 0.0f, 1.0f, 0.0f); return 15.0f;
    case 6: Set(colour, 0.7f, 0.4f, 1.0f); return 15.0f;
    default: Set(colour, 1.0f, 1.0f, 1.0f); return 15.0f;
    }
}

}  // namespace

// Several skill numbers share one action: 261, 552 and 555 all start 248. An unlisted skill
// returns false and leaves the object's action as it was.
bool CMonkSystem::SetSkillAction(uint32_t skill, OBJECT* object) {
    if (!object) return false;
    const int s = static_cast<int>(skill);
    int action;
    if (IsOneOf(s, {260, 551, 554})) action = 247;
    else if (IsOneOf(s, {261, 552, 555})) action = 248;
    else if (IsOneOf(s, {262, 558})) action = 249;
    else if (IsOneOf(s, {263, 559})) action = 250;
    else if (IsOneOf(s, {264, 560, 561})) action = 253;
    else if (s == 265) action = 252;
    else if (s == 270) action = 254;
    else return false;
    SetAction(object, action, true);
    return true;
}

bool CMonkSystem::IsTargetedSkill(int skill) const { return IsOneOf(skill, {261, 262, 265, 552, 555, 558}); }

bool CMonkSystem::HasSkillWeapon(int skill) const {
    // Skills outside this list need no weapon and pass even without hero attributes; for the
    // listed ones missing attributes count as no weapon.
    if (!IsOneOf(skill, {262, 264, 265, 558, 560, 561})) return true;
    if (!g_HeroAttributes) return false;
    // One class weapon in either hand is enough.
    return IsClassWeapon(g_HeroAttributes->equipment[1].type) || IsClassWeapon(g_HeroAttributes->equipment[0].type);
}

bool CMonkSystem::IsSkillBlockedWhileRiding(uint32_t skill, int16_t mountModel) const {
    if (!IsNonPetMountModel(mountModel)) return false;
    return IsOneOf(static_cast<int>(skill), {260, 261, 262, 265, 269, 551, 552, 554, 555, 558});
}

bool CMonkSystem::IsTransformRingWorn(int16_t ringA, int16_t ringB, int32_t levelA, int32_t levelB) const {
    // Ring 6724 counts at any level, 6666 only at the listed ones: level 8 gives true, level 16
    // false. Each ring is tested with its own level.
    if (ringA == 6724 || ringB == 6724) return true;
    auto transforms = [](int16_t ring, int32_t level) { return ring == 6666 && IsOneOf(level, {0, 8, 24, 32, 40}); };
    return transforms(ringA, levelA) || transforms(ringB, levelB);
}

void CMonkSystem::SendSkillRequest(int skill, int targetKey) {
    if (!IsSkillAllowedOnMap(skill)) return;
    if (g_pHero && NameHasWord(g_pHero->Name, sizeof g_pHero->Name, MAKER_WORD)) return;
    // The gap check comes last because passing it renews the time; asked earlier, a request
    // refused by the other tests would still use up the gap.
    if (!CheckSkillRequestGap(skill)) return;
    SendRequestMagic(skill, targetKey);
}

// False means nothing was sent. True means the tile request went out, even if SendSkillRequest
// then held the skill back.
bool CMonkSystem::DashToTarget(CHARACTER* c, int targetIndex, int skill) {
    CHARACTER* target = CharacterAt(targetIndex);
    if (!c || !target) return false;
    const float* p = c->SkillTargetPosition;
    // Both tiles are worked out from the stored aim point, before it is replaced below by the
    // target's present position.
    const uint8_t checkX = TileByte(p[0]), checkY = TileByte(p[1]);
    float d[3];
    VectorSubtract(p, c->Object.Position, d);
    VectorNormalize(d);
    VectorScale(d, TILE, d);
    // The dash ends one tile short of the aim point. From (1000, 1000) to (1500, 1000) at equal
    // height, d is (100, 0), so the dash tile is (14, 10) while the tile checked is (15, 10).
    const uint8_t dashX = TileByte(p[0] - d[0]), dashY = TileByte(p[1] - d[1]);
    if (g_TerrainAttribute[GetTerrainIndex(checkX, checkY)] & TILE_CLOSED) return false;
    SendRequestTilePosition(dashX, dashY);
    VectorCopy(target->Object.Position, c->SkillTargetPosition);
    // Once action 249 has passed its effect window the body keeps its facing; in any other state
    // it turns to the refreshed target position.
    if (!(c->Object.CurrentAction == 249 && m_byWindowState == 2))
        c->Object.Angle[2] = CalcAngle(c->Object.Position[0], c->Object.Position[1], c->SkillTargetPosition[0],
                                       c->SkillTargetPosition[1]);
    SendSkillRequest(skill, target->Key);
    return true;
}

void CMonkSystem::SetEffectWindow(float start, float end, uint8_t state) {
    m_fWindowStart = start;
    // An end at or before the start means an open window: the end moves to a frame number so high
    // that state 2 is not expected.
    m_fWindowEnd = end > start ? end : NO_WINDOW_END;
    m_byWindowState = state;
}

// Returns true only when the state changes. With a window of 3 to 6 and state 0, frame 2 gives
// false, 3 true, 4 false, 6 true and 7 false. A jump from frame 2 to 7 goes straight to state 2,
// so callers cannot count on seeing state 1. Frames before the start leave the state alone, so a
// new cast has to call SetEffectWindow again.
bool CMonkSystem::CheckEffectWindow(float frame) {
    if (frame < m_fWindowStart) return false;
    const uint8_t state = frame < m_fWindowEnd ? 1 : 2;
    if (m_byWindowState == state) return false;
    m_byWindowState = state;
    return true;
}

bool CMonkSystem::PlaySkillEffect(OBJECT* o, int skill) {
    if (!o) return false;
    // Skills 262, 558 and 269 may play repeatedly within one cast; the others are held to one play
    // by the flag.
    const bool oncePerCast = !IsOneOf(skill, {262, 558, 269});
    const bool known = IsOneOf(skill, {260, 551, 554, 261, 552, 555, 262, 558, 263, 559, 264, 560, 561, 265, 266,
                                       267, 573, 268, 569, 572, 269, 270});
    if (!known) return false;
    if (oncePerCast) {
        if (m_bSkillEffectPlayed) return false;
        // Set before the target is looked at, so a cast without a target uses up its play too.
        // Nothing in this method clears it; the next cast plays only after it has been reset.
        m_bSkillEffectPlayed = 1;
    }
    CHARACTER* target = SkillTargetOf(o);
    float turned[3];
    // Without a target the angle stays unset, so a case that reads it must test the target first.
    if (target) TurnedAngle(o, target->Object.Position, turned);
    switch (skill) {
    case 260:
    case 551:
    case 554:
        if (!target) return true;
        o->Angle[2] = turned[2];
        Spawn(582, o->Position, o->Angle, o->Light, 0, o);
        Spawn(32466, target->Object.Position, o->Angle, o->Light, 0, o, 2.1f);
        PlaySoundEffect(932);
        return true;
    case 261:
    case 552:
    case 555:
        Spawn(589, o->Position, o->Angle, o->Light, 0, o);
        PlaySoundEffect(934);
        return true;
    case 262:
    case 558:
        Spawn(32468, o->Position, o->Angle, o->Light, 0, o);
        PlaySoundEffect(936);
        return true;
    case 263:
    case 559:
        ClearGhosts();
        Spawn(31764, o->Position, o->Angle, 1.0f, 0.6f, 0.6f, 1, o, 1.0f);
        Spawn(EFFECT_MAGIC_GROUND1, o->Position, o->Angle, 1.0f, 0.4f, 0.0f, 14, nullptr);
        Spawn(593, o->Position, o->Angle, 1.0f, 0.5f, 0.2f, 2, o, 1.0f);
        PlaySoundEffect(938);
        // False does not mean that nothing played: 263, 264, 269 and 270 also return it after
        // their effects.
        return false;
    case 264:
    case 560:
    case 561:
        Spawn(32238, o->Position, o->Angle, 1.0f, 1.0f, 1.0f, 0, o, 1.0f);
        Spawn(498, o->Position, o->Angle, 1.0f, 1.0f, 1.0f, 2, o);
        // Starts the count over, which lets IncreaseComboCount succeed four times before it
        // refuses.
        m_iComboCount = 0;
        PlaySoundEffect(940);
        return false;
    case 265:
        Spawn(597, o->Position, o->Angle, 0.7f, 0.7f, 1.0f, 0, o, 1.0f);
        // The first effect needs no target; only the fan and the sound are left out without one.
        if (!target) return true;
        SpawnForwardFan(o, turned);
        PlaySoundEffect(942);
        return true;
    case 266: SpawnCharge(o, kBlueCharge); return true;
    case 267:
    case 573: SpawnCharge(o, kVioletCharge); return true;
    case 268:
    case 569:
    case 572: SpawnCharge(o, kRedCharge); return true;
    case 269: SpawnForwardFan(o, o->Angle); return false;
    default:  // 270
        if (!target) return true;
        // Points into the fixed character table, so the object does not own it and must not delete
        // it. It is set before the spawn, which receives o as its owner.
        o->Owner = &target->Object;
        Spawn(603, o->Position, turned, 1.0f, 1.0f, 1.0f, 0, o, 1.0f);
        PlaySoundEffect(946);
        return false;
    }
}

bool CMonkSystem::IncreaseComboCount() {
    if (m_iComboCount > 3) return false;
    ++m_iComboCount;
    return true;
}

bool CMonkSystem::AddComboDamage(int damage, int damageType, uint8_t isDouble, uint8_t last) {
    if (m_iComboDamageCount >= 4) return false;
    // The fourth place is kept for the closing hit: after three ordinary hits another is refused
    // unless it is marked last.
    if (!last && m_iComboDamageCount == 3) return false;
    m_ComboDamage[m_iComboDamageCount++] = {damage, damageType, isDouble};
    return true;
}

void CMonkSystem::ShowComboDamage(int targetKey, OBJECT* target) {
    const int count = m_iComboDamageCount;
    // Cleared before the null test, so hits on a vanished target are dropped and do not turn up on
    // the next one.
    m_iComboDamageCount = 0;
    if (!target) return;
    const bool onHero = targetKey == static_cast<int>(g_HeroKey);
    float p[3];
    VectorCopy(target->Position, p);
    for (int i = 0; i < count; ++i) {
        const ComboDamage& hit = m_ComboDamage[i];
        float colour[3];
        const float size = ComboColour(hit.DamageType, onHero, colour);
        if (hit.Damage == 0) {
            const float miss[3] = {onHero ? 1.0f : 0.5f, onHero ? 1.0f : 0.5f, onHero ? 1.0f : 0.5f};
            CreateDamageNumber(p, -1, miss, 15.0f, 1, 1);
        } else {
            CreateDamageNumber(p, hit.Damage, colour, size, 1, 1);
        }
        if (hit.Double) {
            // A double hit gets a second number 10 higher, 5 larger and 0.2 darker in each
            // channel. The raise stays in p and carries on to the following hits.
            p[2] += 10.0f;
            const float darker[3] = {colour[0] - 0.2f, colour[1] - 0.2f, colour[2] - 0.2f};
            CreateDamageNumber(p, hit.Damage, darker, size + 5.0f, 1, 0);
        }
        // The numbers swing out and back in y so they do not overlap: hits 0 to 3 stand at 0, -40,
        // 0 and -40.
        p[1] += i % 2 == 0 ? -40.0f : 40.0f;
        p[2] -= static_cast<float>(Random() % 10 + 15);
    }
}
