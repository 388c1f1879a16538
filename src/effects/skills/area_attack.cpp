// The hits of flying effects on characters and the area-attack request they send for the hero.
#include "data/effect_type_numbers.h"
#include "effects/skills/area_attack.h"

#include <cmath>
#include <cstring>

#include "assets/sound_effects.h"
#include "core/constants/maker_word.h"
#include "core/random.h"
#include "core/text_search.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_fields.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/magic_serial.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/packet_builder.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Decides what a flying effect touches and what follows from it. ProcessEffectHit is the entry for
// each tick: it first stops shots over protected siege ground, then sends flagged shots to the
// hero's branch and the rest to the branch for other shooters. The hero's branch acts on the
// answer of RequestAreaAttack, which picks targets and sends the packet; the other branch tests
// for contact and shows the result without a request. The effect's own fields carry the state
// between ticks: hit flag, hit pause, serial and life.
constexpr uint16_t kSiegeProtectedTile = 0x100;

// Height is ignored, so a shot passing high above a character still counts as near it.
float GroundDistance(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0];
    const float dy = a[1] - b[1];
    return std::sqrt(dx * dx + dy * dy);
}

OBJECT* HeroBody() { return g_pHero ? &g_pHero->Object : nullptr; }

bool OnProtectedSiegeTile(const float point[3]) {
    return IsCastleSiegeInProgress() && (GetTerrainAttributeAt(point[0], point[1]) & kSiegeProtectedTile) != 0;
}

// The skill number in the hero's list at the slot; 0 for a slot the list does not have.
int HeroSkillAt(int slot) {
    if (!g_HeroAttributes || slot < 0 || slot >= AREA_ATTACK_SKILL_SLOTS) return 0;
    return g_HeroAttributes->skills[slot];
}

// The range is inclusive. Monsters (Kind 2) always qualify once the first tests pass; a player
// (Kind 1) needs anyPlayer or the matching key. The hero is never a target.
bool IsTarget(const CHARACTER& c, const float point[3], float range, int targetKey, bool anyPlayer) {
    const OBJECT& o = c.Object;
    if (!o.Live || !o.Visible || &c == g_pHero || c.Dying) return false;
    if (range < GroundDistance(point, o.Position)) return false;
    if (o.Kind == 2) return true;
    return o.Kind == 1 && (anyPlayer || c.Key == targetKey);
}

bool IsSpinProofMonster(const CHARACTER& c) {
    return c.Object.Kind == 2 &&
           ((c.MonsterType >= 459 && c.MonsterType <= 462) || (c.MonsterType >= 524 && c.MonsterType <= 528));
}

void EndEffect(OBJECT* effect) { effect->Live = 0; }

void ExplodeOn(OBJECT* effect) { SpawnExplosion(effect->Position, true, 0); }

bool IsBurstingProjectile(const OBJECT* effect) { return effect->Type == 273 || effect->Type == EFFECT_FLARE_ARROW; }

void SpawnRibbonBurst(OBJECT* effect) {
    SpawnRibbon(32131, effect->Position, effect->Position, effect->Angle, 6, effect, 30.0f);
}

// The hero's own projectile: asks the server on about half of its ticks.
void ProcessHeroProjectileHit(OBJECT* effect) {
    if (Random() % 2 != 0) return;
    OBJECT* hero = HeroBody();
    if (!hero || effect->Owner != hero) return;
    const int skill = HeroSkillAt(EffectSkill(effect));
    if (skill == 52 && effect->Type == 273 && GroundDistance(effect->Position, hero->Position) > 500.0f) return;
    // The pause drops only on ticks that pass the random test above, so a pause of 5 lasts about
    // ten ticks.
    if (skill == 52 && EffectHitPause(effect) > 0) {
        --EffectHitPause(effect);
        return;
    }
    // Stays 0 when the request reports a hit without sending a packet.
    uint8_t serial = 0;
    if (!RequestAreaAttack(EffectSkill(effect), effect->Position, 100.0f, &serial, EffectTargetKey(effect), 0))
        return;
    EffectMagicSerial(effect) = serial;
    if (skill == 51 || skill == 424) {
        EndEffect(effect);
        if (IsBurstingProjectile(effect)) ExplodeOn(effect);
    } else if (skill == 52 && effect->Skin == 2) {
        // A Skin 2 shot of skill 52 flies on through its targets, and the pause spaces out its
        // requests. Type 273 waits 5; a flare arrow waits 5 with 15 or more ticks of life left and
        // 2 from 14 down.
        const bool longPause = effect->Type == 273 || (effect->Type == EFFECT_FLARE_ARROW && EffectLifeTime(effect) > 14);
        EffectHitPause(effect) = longPause ? 5 : 2;
        SpawnRibbonBurst(effect);
    } else if (skill == 52) {
        EndEffect(effect);
        ExplodeOn(effect);
    } else {
        EndEffect(effect);
        PlaySoundEffect(75 + Random() % 4, effect);
        if (IsBurstingProjectile(effect)) ExplodeOn(effect);
    }
}

// Anyone else's projectile only ends itself visibly where it touches a character.
void ProcessOtherProjectileHit(OBJECT* effect) {
    // An excluded kind of 0 skips neither players nor monsters, yet the hero is still passed over,
    // since that needs a 2.
    if (!EffectHitsCharacter(effect, 100.0f, 0)) return;
    const int skill = HeroSkillAt(EffectSkill(effect));
    if (skill == 51 || skill == 424) {
        EndEffect(effect);
        if (IsBurstingProjectile(effect)) ExplodeOn(effect);
    } else if (skill == 52 && effect->Skin == 2) {
        SpawnRibbonBurst(effect);
    } else if (skill == 52) {
        EndEffect(effect);
        ExplodeOn(effect);
    } else {
        EndEffect(effect);
        if (IsBurstingProjectile(effect) && effect->Skin != 1) ExplodeOn(effect);
    }
}

}  // namespace

bool EffectHitsCharacter(OBJECT* effect, float range, int excludedKind) {
    if (!effect) return false;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        const OBJECT& o = c.Object;
        if (!o.Live) continue;
        if (excludedKind != 0 && o.Kind == excludedKind) continue;
        // A shot starts close to its shooter, well inside the usual range of 100, and would
        // otherwise strike them at once.
        if (&o == effect->Owner) continue;
        if (!o.Visible || c.Dying) continue;
        if (&c == g_pHero && excludedKind != 2) continue;
        if (range >= GroundDistance(effect->Position, o.Position)) return true;
    }
    return false;
}

bool CollectCharactersInRange(const float point[3], float range, int targetKey, int16_t* keys, int* count,
                              int maximum) {
    if (!point || !keys || !count) return false;
    // The list may already hold keys from earlier calls. With keys {7, 9} and a maximum of 5,
    // target 9 is skipped as known and target 12 becomes the third entry. True means there was
    // room at the start, not that a key was added.
    if (*count >= maximum) return false;
    for (int i = 0; i < MAX_CHARACTERS && *count < maximum; ++i) {
        const CHARACTER& c = g_Characters[i];
        if (!IsTarget(c, point, range, targetKey, false)) continue;
        bool known = false;
        for (int k = 0; k < *count && !known; ++k) known = keys[k] == c.Key;
        if (!known) keys[(*count)++] = c.Key;
    }
    return true;
}

bool RequestAreaAttack(int skillSlot, const float point[3], float range, uint8_t* serial, int targetKey,
                       uint8_t finalByte) {
    if (!point || skillSlot < 0 || skillSlot >= AREA_ATTACK_SKILL_SLOTS) return false;
    const int skill = HeroSkillAt(skillSlot);
    bool anyPlayer = false;
    // During a siege a protected point refuses the attack outright; elsewhere in that world any
    // player becomes a target, not just targetKey.
    if (CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive) && IsCastleSiegeInProgress()) {
        if (GetTerrainAttributeAt(point[0], point[1]) & kSiegeProtectedTile) return false;
        anyPlayer = true;
    }
    CHARACTER* targets[AREA_ATTACK_MAX_TARGETS];
    int count = 0;
    // Takes the first five in array order, not the nearest five.
    for (int i = 0; i < MAX_CHARACTERS && count < AREA_ATTACK_MAX_TARGETS; ++i)
        if (IsTarget(g_Characters[i], point, range, targetKey, anyPlayer)) targets[count++] = &g_Characters[i];
    // Done before the early returns below, so the targets spin on this client even when no packet
    // goes out.
    if (skill == 8 || skill == 9 || skill == 385 || skill == 487)
        for (int k = 0; k < count; ++k) targets[k]->SpinCounter = IsSpinProofMonster(*targets[k]) ? 0 : 10;
    if (count == 0) return false;
    // This return and the next report a hit without sending, and leave the caller's serial
    // untouched.
    if (skill == 235) return true;
    if (g_pHero && NameHasWord(g_pHero->Name, sizeof g_pHero->Name, MAKER_WORD)) return true;
    // A serial is drawn only once a packet is certain, so misses use none up. The local byte
    // serves callers that pass null.
    uint8_t local = 0;
    uint8_t* out = serial ? serial : &local;
    GetNextMagicSerial(out);

    CStreamPacketEngine request;
    request.Init(0xC1, AREA_ATTACK_OPCODE);
    // Two-byte values go high byte first: skill 385 is sent as 0x01, 0x81.
    request.AddByte(static_cast<uint8_t>(skill >> 8)).AddByte(static_cast<uint8_t>(skill & 0xFF));
    // World units become cells of 100: x = 12850 gives 128.
    request.AddByte(static_cast<uint8_t>(static_cast<int>(point[0] / 100.0f) & 0xFF));
    request.AddByte(static_cast<uint8_t>(static_cast<int>(point[1] / 100.0f) & 0xFF));
    // The count must equal the number of keys written by the loop below.
    request.AddByte(*out).AddByte(static_cast<uint8_t>(count));
    for (int k = 0; k < count; ++k) {
        const uint16_t key = static_cast<uint16_t>(targets[k]->Key);
        request.AddByte(static_cast<uint8_t>(key >> 8)).AddByte(static_cast<uint8_t>(key & 0xFF));
    }
    request.AddByte(finalByte);
    request.Send(true, false);
    return true;
}

void ProcessEffectHit(OBJECT* effect) {
    if (!effect) return;
    if (OnProtectedSiegeTile(effect->Position)) {
        // Repeats on each call over the tile; the halving alone takes a life of 30 through 15, 7,
        // 3 and 1 to 0.
        EffectSpeed(effect) = 0.0f;
        float* v = EffectVelocity(effect);
        v[0] = v[1] = v[2] = 0.0f;
        EffectLifeTime(effect) /= 2;
        return;
    }
    // Monsters throw this dart too: only the hero's asks the server.
    if (effect->Type == EFFECT_FIRE_DART1 && effect->Owner && effect->Owner == HeroBody()) {
        uint8_t serial = 0;
        // The answer is ignored, so the dart flies on after a hit and may ask again next tick. Its
        // hit pause is no delay here but travels as the packet's last byte.
        RequestAreaAttack(EffectSkill(effect), effect->Position, 100.0f, &serial, EffectTargetKey(effect),
                          static_cast<uint8_t>(EffectHitPause(effect)));
    }
    // Skin 99 goes to the other branch even with the flag set, and so sends no request from there.
    if (EffectHitFlag(effect) && effect->Skin != 99)
        ProcessHeroProjectileHit(effect);
    else if (effect->Kind == 0 || effect->Skin == 99)
        ProcessOtherProjectileHit(effect);  // a character's own body (skill 78 hands it in) is no projectile
}
