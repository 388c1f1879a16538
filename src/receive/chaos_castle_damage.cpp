// The damage message (11) as the Zivad Ivodov worlds show it.
#include "data/effect_type_numbers.h"
#include "receive/chaos_castle_damage.h"

#include <cstdint>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "core/error_report.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "net/frame_reader.h"
#include "net/game_session.h"
#include "receive/combat_handlers.h"
#include "receive/handler_trace.h"

namespace {

// Reads one damage message, updates the hero's life and shield when the hero is the one struck,
// plays the hit reaction and shows a coloured damage number. The frame is read completely before
// anything changes. The top bit of the key then separates plain hits, which bring the remaining
// totals, from other damage, which is subtracted from the values held. Both paths end in the same
// damage number and in the character's last damage.
constexpr int kUnflinchingMonster = 275;
constexpr int kReflectBuff = 4;

// Wide enough that a wire value cannot wrap it.
int32_t LessButNotBelowZero(int32_t value, int32_t by) {
    // 100 less 150 gives 0. A negative amount raises the value, and the upper bound then stops it
    // at INT32_MAX.
    const int64_t left = static_cast<int64_t>(value) - by;
    return left < 0 ? 0 : left > INT32_MAX ? INT32_MAX : static_cast<int32_t>(left);
}

// A hero under the reflecting buff, struck from the front: the reflection faces the attacker.
void ShowReflection(CHARACTER& hero) {
    OBJECT& o = hero.Object;
    if (!o.Buffs.IsBuffed(kReflectBuff) || o.Type != MODEL_PLAYER) return;
    const CHARACTER* attacker = GetCharacterByIndex(g_LastAttackerIndex);
    if (!attacker) return;
    const OBJECT& a = attacker->Object;
    // Compares the direction from attacker to hero with the attacker's facing. At 90 against a
    // facing of 95 the difference is 5, under the limit of 10, and the shell is turned to 270,
    // back towards the attacker.
    const float toHero = CalcAngle(a.Position[0], a.Position[1], o.Position[0], o.Position[1]);
    if (AngleDifference(toHero, a.Angle[2]) >= 10.0f) return;
    const float angle[3] = {0.0f, 0.0f, toHero + 180.0f};
    SpawnEffect(EFFECT_SHELL, o.Position, angle, o.Light, 0, &o);
}

}  // namespace

void ReceiveChaosCastleDamage(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChaosCastleDamage");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint16_t rawKey = r.WordBE();
    r.Seek(7);
    const int kind = r.Byte() & 0x3F;
    r.Seek(12);
    const int32_t lifeLeft = r.Int(), shieldLeft = r.Int();
    const int32_t damage = r.Int(), shieldDamage = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveChaosCastleDamage] short frame dropped\r\n");
        return;
    }
    // One word carries both: 0x8123 is a plain hit on key 0x123. The hero's key is masked the same
    // way before they are compared.
    const bool plainHit = (rawKey & 0x8000) != 0;
    const int key = rawKey & 0x7FFF;
    CHARACTER& c = g_Characters[FindCharacterByKey(key)];
    const bool isHero = key == (g_HeroKey & 0x7FFF);
    // Summed in 64 bits, since two large 32-bit values would overflow.
    const int64_t total = static_cast<int64_t>(damage) + shieldDamage;

    int shown = -1;
    float size = 0.8f;
    float colour[3] = {0.5f, 0.5f, 0.5f};
    if (total <= 0) {
        if (isHero) colour[0] = colour[1] = colour[2] = 1.0f;
    } else {
        shown = -2;
        // Below 1000 the number is red, from 1000 orange, and from 3000 orange at size 1.5 instead
        // of 0.8.
        if (total < 1000) {
            colour[0] = 1.0f, colour[1] = 0.0f, colour[2] = 0.0f;
        } else {
            colour[0] = 0.95f, colour[1] = 0.7f, colour[2] = 0.15f;
            if (total >= 3000) size = 1.5f;
        }
    }

    // Null for anyone but the hero, so the attribute writes below need only this one test.
    HeroAttributes* h = isHero ? g_HeroAttributes : nullptr;
    if (plainHit) {
        PlayCharacterHitReaction(&c, damage);
        // Replaces the colour chosen above, even for no damage; the size stays.
        colour[0] = 1.0f, colour[1] = 0.0f, colour[2] = 0.0f;
        if (h) {
            h->life = lifeLeft;
            h->shield = shieldLeft;
        }
    } else {
        if (isHero) {
            if (h) {
                h->life = LessButNotBelowZero(h->life, damage);
                h->shield = LessButNotBelowZero(h->shield, shieldDamage);
            }
            // Others flinch about half the time, and monster type 275 never does on this path.
            ShowReflection(c);
        } else if (c.MonsterType != kUnflinchingMonster && Random() % 2 == 0) {
            PlayCharacterHitReaction(&c, damage);
        }
        // Comes after the colour by amount, because kind 4 overrides it with magenta.
        if (kind == 4) colour[0] = 1.0f, colour[1] = 0.0f, colour[2] = 1.0f;
    }
    CreateDamageNumber(c.Object.Position, shown, colour, size, 1, 0);
    c.LastDamage = damage;
}
