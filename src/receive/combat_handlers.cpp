// Receive handlers of the attack, skill, death and buff-state messages.
#include "receive/combat_handlers.h"

#include <cmath>
#include <cstring>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "characters/passes/decoration_parts.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/events/holiday_events.h"
#include "characters/hand_table_actions.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "core/error_report.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/buffs/buff_changes.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/portal_positions.h"
#include "data/world_number.h"
#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/frame_reader.h"
#include "net/game_session.h"
#include "pets/summon_system.h"
#include "receive/bow_actions.h"
#include "receive/chaos_castle_damage.h"
#include "receive/death_fall.h"
#include "receive/handler_trace.h"
#include "receive/hero_stat_handlers.h"
#include "receive/skill_visuals.h"
#include "receive/upcalls.h"
#include "receive/viewport_handlers.h"
#include "ui/windows/hud/buff_window.h"
#include "ui/windows/hud/main_frame_window.h"
#include "world_modules/korvath_buff_look.h"
#include "world_modules/castle_siege_state.h"

// A handler whose message changes nothing leaves only its trace line; one that reports a result
// reports the message handled, so the pump logs no strange packet for it.

namespace {

// Applies the server's combat messages to the character table and starts the actions, effects,
// sounds and numbers that show them. A handler reads its fixed fields, drops a short frame before
// it changes anything, then finds its characters by key; an unknown key gives the spare record at
// MAX_CHARACTERS. The messages build on each other through shared state. The attack and skill
// handlers leave the attacker in g_LastAttackerIndex for the reflect effect of a later damage
// message, and ReceiveAttackDamage leaves LastDamage for ReceiveMagicPosition to show.
constexpr int kLastBuff = 205;
constexpr int kRefreshedBuff = 26;
constexpr int kHiddenMarkBuff = 28;
constexpr int kHiddenMarkKind = 5;

// The NPC models that refresh buff 26 when the server adds it again.
bool RefreshesBuff26(int type) {
    return (type >= 1072 && type <= 1076) || type == 1012 || type == 1014 || type == 1022 || type == 1054 ||
           type == 1068;
}

// One test serves both the adding and the ending of a buff, so the camp mark and the siege's end
// hook cover the same four ids, 14 to 17.
bool IsSiegeSideBuff(int buff) { return buff >= 14 && buff <= 17; }

}  // namespace

void ReceiveSkillState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSkillState");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const bool add = r.Byte() == 1;
    const int key = r.WordBE();
    const int buff = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveSkillState] short frame dropped\r\n");
        return;
    }
    // Ids outside 1 to 205 are ignored before the character is looked up.
    if (buff == 0 || buff > kLastBuff) return;
    CHARACTER* c = &g_Characters[FindCharacterByKey(key)];  // the spare one when nobody has the key
    OBJECT* o = &c->Object;
    if (!add) {
        // The buff comes off first, then the extras tied to it are undone: the siege hook for 14
        // to 17, the character's marks for 28.
        UnregisterBuff(buff, o);
        if (IsSiegeSideBuff(buff)) CastleSiegeWorld::OnSiegeBuffEnded(c, buff);
        if (buff == kHiddenMarkBuff) DeleteCharacterMarks(c);
        return;
    }
    if (o->Buffs.IsBuffed(buff)) {
        // Adding a buff the character already has does nothing, except for the NPC models listed
        // above.
        if (!RefreshesBuff26(o->Type)) return;
        // The state of buff 26 is noted first, because registering it turns it on. If it was off
        // it is taken off again, so the refresh does not leave the NPC with a buff it did not
        // have.
        const bool active = o->Buffs.IsBuffed(kRefreshedBuff);
        o->Buffs.RegisterBuffReplacingGroup(kRefreshedBuff);
        if (!active) o->Buffs.UnregisterBuff(kRefreshedBuff);
        return;
    }
    ApplyCharacterBuffState(buff, o, 0);
    if (IsSiegeSideBuff(buff)) SetSiegeCampMark(c, buff);
    if (buff == kHiddenMarkBuff) {
        // Marks already on the character are deleted before the new kind is set, so the old
        // objects do not stay beside it.
        if (c->MarkSprite || c->MarkModel) DeleteCharacterMarks(c);
        c->MarkKind = kHiddenMarkKind;
    }
}

namespace {

// The colour and size of a damage number by the kind's colour bits, for a hit above 0.
void DamageLook(int colourKind, bool onHero, float colour[3], float* size) {
    static const float kColours[7][3] = {{1.0f, 0.6f, 0.0f}, {0.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.6f},
                                         {0.0f, 0.6f, 1.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f},
                                         {0.7f, 0.4f, 1.0f}};
    *size = colourKind >= 1 && colourKind <= 3 ? 50.0f : 15.0f;
    for (int i = 0; i < 3; ++i) colour[i] = colourKind < 7 ? kColours[colourKind][i] : 1.0f;
    // The commas join the three assignments into one statement, so all of them depend on the test:
    // an ordinary hit on the hero is red instead of orange.
    if (colourKind == 0 && onHero) colour[0] = 1.0f, colour[1] = 0.0f, colour[2] = 0.0f;
}

// The rise lifts the number above the character and dim darkens all three channels alike. Copies
// drawn with different values of both make one number look stacked.
void DamageNumberAt(const float position[3], float rise, int value, const float colour[3], float dim, float size) {
    const float p[3] = {position[0], position[1], position[2] + rise};
    const float c[3] = {colour[0] - dim, colour[1] - dim, colour[2] - dim};
    CreateDamageNumber(p, value, c, size, 1, 0);
}

// Drawn 25 units up, so it does not cover the damage number that starts at the character's
// position.
void ShieldNumber(const float position[3], int shieldDamage) {
    const float green[3] = {0.8f, 1.0f, 0.0f};
    DamageNumberAt(position, 25.0f, shieldDamage, green, 0.0f, 15.0f);
}

}  // namespace

// In Zivad Ivodov the frame is passed on unread, so the other handler starts from the same bytes
// and nothing below runs a second time. Elsewhere the fields run up to byte 28: the key word at 3,
// the kind at 7, then life, shield, damage and shield damage from 12, four bytes each.
void ReceiveAttackDamage(const uint8_t* packet) {
    // Zivad Ivodov shows its hits its own way.
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        ReceiveChaosCastleDamage(packet);
        return;
    }
    TraceReceive(packet, "ReceiveAttackDamage");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int field = r.WordBE();
    r.Skip(2);
    const int kind = r.Byte();
    r.Skip(4);
    const int32_t life = r.Int();
    const int32_t shield = r.Int();
    const int32_t damage = r.Int();
    const int32_t shieldDamage = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveAttackDamage] short frame dropped\r\n");
        return;
    }
    // The top bit of the word is a flag and the low 15 bits are the key: 0x8123 means key 0x123
    // with the flag set.
    const int key = field & 0x7FFF;
    CHARACTER* c = &g_Characters[FindCharacterByKey(key)];
    OBJECT* o = &c->Object;
    const bool onHero = key == g_HeroKey;
    // Life and shield arrive as new totals, so they replace the hero's values and nothing is
    // subtracted. That also corrects the life ReceiveMagicPosition has lowered on its own.
    auto heroValues = [&] {
        if (!g_HeroAttributes) return;
        g_HeroAttributes->life = life;
        g_HeroAttributes->shield = shield;
    };
    // One operand is widened first, so the sum of two large 32-bit values cannot overflow. Hits on
    // the hero do not count for the log.
    if (!onHero) HuntingLogAddDamage(static_cast<int64_t>(damage) + shieldDamage);
    // A flagged hit takes a short way: the reaction is played every time, the number is plain red,
    // and the kind byte is not looked at. LastDamage is still stored, as later skill messages read
    // it.
    if (field & 0x8000) {
        PlayCharacterHitReaction(c, damage);
        const float red[3] = {1.0f, 0.0f, 0.0f};
        DamageNumberAt(o->Position, 0.0f, damage, red, 0.0f, 15.0f);
        if (shieldDamage > 0) ShieldNumber(o->Position, shieldDamage);
        if (onHero) heroValues();
        c->LastDamage = damage;
        return;
    }
    if (onHero) {
        heroValues();
        constexpr int kReflectBuff = 4;
        // The index is tested against the table because an unknown attacker is stored as
        // MAX_CHARACTERS, which is no real character.
        if (o->Buffs.IsBuffed(kReflectBuff) && o->Type == MODEL_PLAYER && g_LastAttackerIndex >= 0 &&
            g_LastAttackerIndex < MAX_CHARACTERS) {
            const OBJECT* a = &g_Characters[g_LastAttackerIndex].Object;
            const float angle = CalcAngle(a->Position[0], a->Position[1], o->Position[0], o->Position[1]);
            float off = std::fabs(angle - a->Angle[2]);
            // The difference is taken the short way round the circle. Angles of 355 and 3 differ
            // by 352, which becomes 8, so the attacker counts as facing the hero.
            if (off > 180.0f) off = 360.0f - off;
            if (off < 10.0f) {
                // The angle runs from the attacker to the hero; adding 180 turns the shell back
                // towards the attacker.
                const float turned[3] = {o->Angle[0], o->Angle[1], angle + 180.0f};
                SpawnEffect(EFFECT_SHELL, o->Position, turned, o->Light, 0, o);
            }
        }
    } else if (c->MonsterType != 275 && Random() % 2 == 0) {
        PlayCharacterHitReaction(c, damage);
    }
    float colour[3];
    float size;
    // The low four bits pick the colour. The higher bits choose between combo, triple and double
    // numbers below.
    DamageLook(kind & 0x0F, onHero, colour, &size);
    const bool large = damage > 0 && (kind & 0x80);
    if (large) size = 50.0f;
    // Combo hits are collected by the monk system instead of being drawn here, a hit of 0
    // included. The hit with bit 0x20 is added first and then shows the combo, so it is part of
    // what is shown.
    if (kind & 0x30) {
        g_MonkSystem.AddComboDamage(damage, kind & 0x0F, (kind & 0x40) ? 1 : 0, (kind & 0x20) ? 1 : 0);
        if (kind & 0x20) g_MonkSystem.ShowComboDamage(key, o);
    } else if (damage == 0) {
        // A hit of 0 passes -1 in place of the number. It is brighter on the hero than on others.
        const float miss[3] = {onHero ? 1.0f : 0.5f, onHero ? 1.0f : 0.5f, onHero ? 1.0f : 0.5f};
        DamageNumberAt(o->Position, 0.0f, -1, miss, 0.0f, 15.0f);
    } else {
        if (kind & 0x80) {
            // Bit 0x80 draws three copies, each higher, larger and brighter than the one before:
            // sizes 50, 55 and 60 at heights 0, 10 and 20. Bit 0x40 alone draws two. The number at
            // full colour follows in every case.
            DamageNumberAt(o->Position, 0.0f, damage, colour, 0.4f, size);
            DamageNumberAt(o->Position, 10.0f, damage, colour, 0.2f, size + 5.0f);
            DamageNumberAt(o->Position, 20.0f, damage, colour, 0.0f, size + 10.0f);
        } else if (kind & 0x40) {
            DamageNumberAt(o->Position, 0.0f, damage, colour, 0.4f, size);
            DamageNumberAt(o->Position, 10.0f, damage, colour, 0.2f, size + 5.0f);
        }
        DamageNumberAt(o->Position, 0.0f, damage, colour, 0.0f, size);
    }
    // Shield damage is shown on its own, so it also appears beside a miss or a combo hit.
    if (shieldDamage > 0) ShieldNumber(o->Position, shieldDamage);
    c->LastDamage = damage;
}

void ReceivePushBack(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePushBack");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    const int x = r.Byte(), y = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceivePushBack] short frame dropped\r\n");
        return;
    }
    CHARACTER* c = &g_Characters[FindCharacterByKey(key)];
    OBJECT* o = &c->Object;
    constexpr int kBouncer = 288;
    if (o->Type == kBouncer) {
        // The bouncer jumps off along the push, from the tile it still stands on.
        o->FallSpeed = 20.0f;
        o->Motion[1] = (x - c->PositionX) * 400.0f;
        // Both motions need the old tile, so this must run before PositionX and PositionY are
        // overwritten below. A push from tile 10, 20 to tile 12, 20 gives Motion[1] = 800 and
        // Motion[0] = 0.
        o->Motion[0] = (c->PositionY - y) * 400.0f;
        PlaySoundEffect(27);
        SpawnExplosion(o->Position, false, 0);
    }
    // The tile and the walking target move together, so the character has no path left back to the
    // tile it was pushed from. The world position is not written here.
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = static_cast<uint8_t>(x);
    c->TargetY = static_cast<uint8_t>(y);
    c->PushCounter = 1;
}

namespace {

// A kill of the hero's, with its experience: the victim dies now or when the hero's swing lands.
void ApplyKillExperience(uint16_t keyWord, int64_t experience, int32_t damage) {
    // The top bit of the key word says the victim falls at once. Without it only the hero's
    // pending fields are set, and the die action is not started here.
    const bool immediate = (keyWord & 0x8000) != 0;
    const int index = FindCharacterByKey(keyWord & 0x7FFF);
    CHARACTER& c = g_Characters[index];
    static const float kColour[3] = {1.0f, 0.6f, 0.0f};
    if (immediate) {
        SetCharacterDieAction(&c);
    } else if (g_pHero) {
        // The release of the hero's attack reads these: its award ribbons run from the victim.
        g_pHero->PendingReward = 2;
        // This field carries the damage of the blow, not the experience.
        g_pHero->PendingExperience = damage;
        g_pHero->TargetIndex = static_cast<int16_t>(index);
    }
    CreateDamageNumber(c.Object.Position, damage, kColour, 15.0f, 1, 0);
    // Marked as dying and stopped in both cases, so a victim that still waits for the swing does
    // not walk on.
    c.Dying = 1;
    c.Moving = 0;
    HuntingLogAddExperience(experience);
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    const bool master = IsHeroMasterMode();
    if (master) {
        // The old total must be handed over before the sum below changes it, or the frame would
        // take the new total as its starting point. The same order holds for the normal
        // experience.
        frame->SetPriorMasterExperience(g_i64MasterExperience);
        frame->SetGainedMasterExperience(experience);
        // Added as unsigned, because a signed sum that overflows is undefined in C++ while an
        // unsigned one wraps.
        g_i64MasterExperience = static_cast<int64_t>(static_cast<uint64_t>(g_i64MasterExperience) + static_cast<uint64_t>(experience));
    } else if (g_HeroAttributes) {
        frame->SetPriorExperience(g_HeroAttributes->experience);
        frame->SetGainedExperience(experience);
        // 32 bits, as the level's messages carry it: a sum past the top wraps.
        g_HeroAttributes->experience = static_cast<int32_t>(static_cast<uint32_t>(g_HeroAttributes->experience) +
                                                            static_cast<uint32_t>(experience));
    }
    // A kill worth no experience still shows its damage and its death but writes no log line.
    // Master experience has its own text, 1750.
    if (experience != 0) AddSystemLogNumber(master ? 1750 : 486, experience);
}

}  // namespace

// The small form of the kill message, with 16 bits of experience, so at most 65535. Bytes 7 to 11
// are skipped and the damage is at 12. It returns true for a short frame too, so the message
// counts as handled.
bool ReceiveDieExp(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveDieExp");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint16_t key = r.WordBE();
    const uint16_t experience = r.WordBE();
    r.Seek(12);
    const int32_t damage = r.Int();
    if (!r.Overrun()) ApplyKillExperience(key, experience, damage);
    return true;
}

void ReceiveDie(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveDie");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint16_t key = r.WordBE();
    const uint16_t skill = r.WordBE();
    const uint16_t killerKey = r.WordBE();
    if (r.Overrun()) return;
    CHARACTER& c = g_Characters[FindCharacterByKey(key)];
    OBJECT& o = c.Object;
    // The buffs go first, before the branches below, so a death in any world clears them.
    ClearBuffs(&o);
    c.Dying = 1;
    c.Moving = 0;
    c.DeathStyle = skill;  // the killing blow, all sixteen bits; the siege's battle skill is KillSkill
    const int world = g_MapManager.WorldActive;
    if (CMapManager::IsBloodCastle(world) || CMapManager::IsChaosCastle(world)) {
        // These two worlds have their own fall, so the revive position and the throw below are
        // left out.
        ApplyDeathFall(&c, &o);
        return;
    }
    if (&c == g_pHero && CPortalMgr::IsPortalUsableWorld()) g_PortalMgr.SaveRevivePosition();
    // Cleared for every ordinary death, so a flag from an earlier throw does not carry over. Only
    // skills 40 and 59 set it again.
    o.FallFlag = 0;
    if (skill != 40 && skill != 59) return;
    // Thrown by the blow, away from the killer.
    const CHARACTER& killer = g_Characters[FindCharacterByKey(killerKey)];
    o.FallFlag = 1;
    c.SpinCounter = 0;
    // Gives 1.0 to 1.4 in steps of 0.1: a random 0 to 4, plus 10, times 0.1.
    o.UserFloat1 = static_cast<float>(Random() % 5 + 10) * 0.1f;
    o.PowerLevel = 0;
    o.Motion[0] = 0.0f;
    o.Motion[1] = static_cast<float>(Random() % 15 + 40);
    o.Motion[2] = 0.0f;
    // The place of death is kept apart, since Position can change during the flight.
    std::memcpy(o.FlightStart, o.Position, sizeof(o.FlightStart));
    // The victim is turned to face its killer. The result is copied to FlightAngle, so the
    // direction of the throw stays known even if the body turns.
    o.Angle[2] = CalcAngle(o.Position[0], o.Position[1], killer.Object.Position[0], killer.Object.Position[1]);
    o.FlightAngle[0] = o.Angle[0];
    o.FlightAngle[1] = o.Angle[1];
    o.FlightAngle[2] = o.Angle[2];
}

// The table index of the character whose attack was announced last, written by four handlers here.
// It can hold MAX_CHARACTERS when the caster's key was unknown, so a reader must test the range
// before using it as a real character.
int32_t g_LastAttackerIndex = 0;

namespace {

// Action codes 128 to 145 with their pair: a for class codes 2 and 5, b for the others.
const int16_t kActionPairs[18][2] = {
    {235, 233}, {240, 239}, {238, 237}, {188, 187}, {190, 189}, {192, 191}, {198, 197}, {196, 195}, {200, 199},
    {202, 201}, {194, 193}, {204, 203}, {206, 205}, {208, 207}, {210, 209}, {212, 211}, {214, 213}, {216, 215},
};
// Action codes 146 to 155.
const int16_t kSingleActions[10] = {217, 218, 228, 219, 220, 221, 222, 223, 224, 226};

}  // namespace

// Places the character on its target tile, turns it and plays the action for the code. Most ranges
// map through tables or fixed numbers; a code with no branch of its own is used directly as the
// action number.
void ReceiveAction(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveAction");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    const int direction = r.Byte();
    const int code = r.Byte();
    const int target = r.WordBE();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveAction] short frame dropped\r\n");
        return;
    }
    const int index = FindCharacterByKey(key);
    (void)FindCharacterByKey(target);
    CHARACTER* c = &g_Characters[index];
    OBJECT* o = &c->Object;
    // Directions count from 1 in steps of 45 degrees: 1 gives 0, 3 gives 90 and 8 gives 315.
    o->Angle[2] = static_cast<float>((direction - 1) * 45);
    c->Moving = 0;
    // Snaps to the centre of the target tile, so the action is not played halfway between two
    // tiles. Tiles are 100 units wide: tile 10 gives 1050.
    o->Position[0] = c->TargetX * 100.0f + 50.0f;
    o->Position[1] = c->TargetY * 100.0f + 50.0f;
    // Its tile goes with it, or the path step would walk it from the tile it had reached (the hero's
    // tile is hero control's).
    if (c != g_pHero) {
        c->PositionX = c->TargetX;
        c->PositionY = c->TargetY;
    }
    const int classCode = c->Class & 7;
    const bool pairFirst = classCode == 2 || classCode == 5;
    if (code == 18) {
        SetAction(o, 186, true);
        PlaySoundEffect(111);
    } else if (code == 120 || code == 121) {
        SetCharacterAttackAction(c);
        c->AttackTime = 1;
        o->AnimationFrame = 0.0f;
        c->TargetIndex = 0;
        // Remembered for the damage message that may follow, whose reflect effect has to know who
        // struck.
        g_LastAttackerIndex = index;
    } else if (code == 122 || code == 123) {
        SetCharacterStandAction(c);
    } else if (code == 126) {
        SetAction(o, 5, true);
    } else if (code >= 128 && code <= 145) {
        // Code 130 reads row 2: action 238 for class codes 2 and 5, action 237 for the others.
        SetAction(o, kActionPairs[code - 128][pairFirst ? 0 : 1], true);
    } else if (code >= 146 && code <= 155) {
        SetAction(o, kSingleActions[code - 146], true);
    } else if (code == 156 || code == 157) {
        SetAction(o, code == 156 ? 241 : 242, true);
        o->StepCounter = 0;
    } else if (code >= 158 && code <= 160) {
        SetAction(o, 243, true);
        o->StepCounter = 0;
        // The owner's action is set first, so the figure copies it.
        if (index != MAX_CHARACTERS) CXmasEvent::GetInstance()->CreateFigure(c, o, code - 158);
        PlaySoundEffect(722 + code - 158);
    } else if (code >= 161 && code <= 163) {
        SetAction(o, 244, true);
        o->StepCounter = 0;
        // A figure needs a real owner, so the spare record gets none. The three codes pass figure
        // numbers 0 to 2 but share one sound, while codes 158 to 160 have a sound each.
        if (index != MAX_CHARACTERS) CXmasEvent::GetInstance()->CreateFigure(c, o, code - 161);
        PlaySoundEffect(725);
    } else if (code == 164) {
        SetAction(o, 254, true);
        PlaySoundEffect(944);
    } else if (code == 165) {
        SetAction(o, 255, true);
        PlaySoundEffect(945);
    } else {
        SetAction(o, code, true);
    }
}

// One cast with a list of targets. The frame names the targets but carries no damage, so the value
// shown is the LastDamage that ReceiveAttackDamage stored for each of them.
void ReceiveMagicPosition(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveMagicPosition");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int casterKey = r.WordBE();
    const int skill = r.WordBE();
    r.Skip(2);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMagicPosition] short frame dropped\r\n");
        return;
    }
    const int casterIndex = FindCharacterByKey(casterKey);
    g_LastAttackerIndex = casterIndex;
    CHARACTER* caster = &g_Characters[casterIndex];
    SpawnWeaponBoneSparks(caster, 0);
    PlaySoundEffect(118);
    SetAction(&caster->Object, 154, true);
    caster->Skill = static_cast<uint16_t>(skill);
    caster->AttackTime = 1;
    // The declared count is limited by the 2-byte keys the frame really holds: a count of 10 with
    // 6 bytes left gives 3 targets.
    const size_t count = r.ClampCount(declared, 2, MAX_CHARACTERS);
    const float orange[3] = {1.0f, 0.6f, 0.0f};
    for (size_t t = 0; t < count; ++t) {
        const int targetKey = r.WordBE();
        CHARACTER* target = &g_Characters[FindCharacterByKey(targetKey)];
        if (Random() % 2 == 0) PlayCharacterHitReaction(target, target->LastDamage);
        const int damage = target->LastDamage;
        // A target without a positive last damage may still flinch, but it gets no number and
        // loses no life.
        if (damage <= 0) continue;
        CreateDamageNumber(target->Object.Position, damage, orange, 15.0f, 1, 0);
        if (targetKey == g_HeroKey && g_HeroAttributes) {
            int32_t& life = g_HeroAttributes->life;
            // Stops at 0, so life never goes negative: 30 life and 50 damage leave 0. The next
            // damage message replaces this value with the server's.
            life = damage >= life ? 0 : life - damage;
        }
    }
}

void ReceiveMagicFinish(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMagicFinish");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int skill = r.Byte();
    const int key = r.WordBE();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMagicFinish] short frame dropped\r\n");
        return;
    }
    OBJECT* o = &g_Characters[FindCharacterByKey(key)].Object;
    int buff = 0;
    // Turns the number of the ended skill into the buff it had put on. Several skills share a
    // buff, such as 1 and 38, so the ending of either removes it.
    switch (skill) {
    case 1: case 38: buff = 55; break;
    case 7: case 39: buff = 56; break;
    case 16: buff = 4; break;
    case 27: buff = 2; break;
    case 28: buff = 1; break;
    case 48: buff = 8; break;
    case 51: buff = 57; break;
    case 53: buff = 7; break;
    case 55: buff = 58; break;
    case 64: buff = 5; break;
    case 67: buff = 61; break;
    case 69: buff = 9; break;
    case 70: buff = 18; break;
    case 75: buff = 19; break;
    // The look is updated while the buff is still registered; the removal comes after the switch.
    // Skills 201 and 202 end the same buffs as 27 and 16.
    case 201: KorvathWorld::UpdateMonsterBuffLook(o); buff = 2; break;
    case 202: KorvathWorld::UpdateMonsterBuffLook(o); buff = 4; break;
    case 232: buff = 86; break;
    // A skill without a buff in this list returns here, so buff 0 never reaches the removal.
    default: return;
    }
    UnregisterBuff(buff, o);
}

namespace {

// Skill 235 from another player: the bow attack with its bursts placed along the caster's facing.
void PlaySkill235Cast(CHARACTER* caster, int casterIndex) {
    OBJECT* o = &caster->Object;
    SetBowAttackAction(caster);
    const float light[3] = {0.8f, 0.9f, 1.6f};
    float m[3][4];
    EulerToMatrix(o->Angle, m);
    // Offsets are given in the caster's own frame, turned by its angles and then moved to its
    // position, so the bursts keep their place around the caster whichever way it faces.
    auto at = [&](float dx, float dy, float dz, float out[3]) {
        const float offset[3] = {dx, dy, dz};
        RotateVector(offset, m, out);
        for (int i = 0; i < 3; ++i) out[i] += o->Position[i];
    };
    float p[3];
    at(0.0f, 20.0f, 0.0f, p);
    for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_MULTISHOT3, p, o->Angle, light);
    at(0.0f, 0.0f, 0.0f, p);
    for (int i = 0; i < 3; ++i) SpawnEffect(EFFECT_MULTISHOT1, p, o->Angle, light);
    at(0.0f, 20.0f, 0.0f, p);
    for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_MULTISHOT2, p, o->Angle, light);
    at(0.0f, -120.0f, 145.0f, p);
    // The tornado is told its owner's index; a caster that is only the spare record is passed as
    // -1.
    SpawnEffect(EFFECT_BLADE_TORNADO, p, o->Angle, light, 1, o, casterIndex < MAX_CHARACTERS ? casterIndex : -1);
}

// The caster's part of an area skill cast by another player.
void PlayAreaSkillCast(CHARACTER* c, int casterIndex, int skill, int tileX, int tileY) {
    // ReceiveMagicContinue calls this only for player models other than the hero. The cases mostly
    // pick an action; some add a sound or an effect, and the tile is used only by the summon
    // skills.
    OBJECT* o = &c->Object;
    auto action = [o](int a) { SetAction(o, a, true); };
    switch (skill) {
    case 10: case 388: action(154); break;
    case 12: action(152); break;
    case 14: case 381: case 486: action(153); break;
    case 24: case 52: case 54: case 414: case 418: SetCharacterAttackAction(c); break;
    case 41: case 55: case 330: case 332: case 481: case 490: case 493: action(65); break;
    case 42: case 331: case 333: action(66); break;
    case 43: case 5455: case 5456: case 5457: case 5458: case 5459: action(71); break;
    // On this mount the skill needs a riding action, 99 instead of 70. Case 65 makes the same
    // choice, and the cases with ActionByMount leave it to that call.
    case 47: action(c->Helper.Type == MODEL_MOUNT_7830 ? 99 : 70); break;
    case 56: case 482: action(145); break;
    case 62: case 512: case 516: action(87); PlaySoundEffect(462); break;
    case 65: action(c->Helper.Type == MODEL_MOUNT_7830 ? 95 : 152); break;
    case 67: case 70: action(67); break;
    case 76: SetActionByWeaponsA(c, o); break;
    case 78: case 518: case 520: action(MountCastAction(c)); PlaySoundEffect(730); break;
    case 214: case 458: case 462: action(ActionByMount(c, 169, 170, 171, 168)); break;
    case 216: action(ActionByMount(c, 165, 166, 167, 164)); break;
    case 221: case 222: action(ActionByMount(c, 157, 158, 159, 156)); break;
    case 223: case 224: case 225: g_SummonSystem.CreateSkillEffect(skill, c, o, tileX, tileY); break;
    case 230: case 456: action(185); break;
    case 232: case 337: action(176); break;
    case 234: PlaySkill234Strike(o); PlaySoundEffect(836); break;
    case 235: PlaySkill235Cast(c, casterIndex); break;
    case 236: action(184); break;
    case 237: action(183); break;
    case 238: PlaySkill238Cast(c); PlaySoundEffect(837); break;
    case 264: case 560: case 561:
        g_MonkSystem.PlaySkillEffect(o, skill);
        g_MonkSystem.SetSkillAction(static_cast<uint32_t>(skill), o);
        break;
    case 270: g_MonkSystem.SetSkillAction(270, o); break;
    // A skill not listed still shows a cast, the general magic action.
    default: SetCharacterMagicAction(c); break;
    }
}

}  // namespace

bool ReceiveMagicContinue(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveMagicContinue");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int skill = r.WordBE();
    const int casterKey = r.WordBE();
    const uint8_t tileX = r.Byte(), tileY = r.Byte();
    const int heading = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMagicContinue] short frame dropped\r\n");
        return true;
    }
    const int casterIndex = FindCharacterByKey(casterKey);
    CHARACTER* c = &g_Characters[casterIndex];
    OBJECT* o = &c->Object;
    c->Skill = static_cast<uint16_t>(skill);
    // The byte spreads a full turn over 0 to 255: 51 gives 72 degrees and 255 gives 360.
    o->Angle[2] = heading / 255.0f * 360.0f;
    if (o->Type == MODEL_PLAYER) {
        // The hero's own cast is not played again from the server's echo. The fields below are
        // still stored for the hero too.
        if (c != g_pHero) {
            PlayAreaSkillCast(c, casterIndex, skill, tileX, tileY);
            // Set after the action is chosen, so the cast starts from its first frame.
            o->AnimationFrame = 0.0f;
        }
    } else {
        SetCharacterAttackAction(c);
        o->AnimationFrame = 0.0f;
    }
    c->AttackTime = 1;
    // An area skill is aimed at a tile, so the index is set to none and the tile is kept instead.
    // The reward mark is cleared too, so one left by an earlier kill does not attach to this cast.
    c->TargetIndex = -1;
    c->PendingReward = 0;
    c->SkillTargetX = tileX;
    c->SkillTargetY = tileY;
    return true;
}

void ReceiveBuffState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBuffState");
    PacketReader r = FrameReader(packet);
    // The remove flag is at byte 8, the seconds at 12 and the buff at 16. A zero flag starts the
    // timer and any other value takes it away.
    r.Seek(8);
    const uint8_t remove = r.Byte();
    r.Seek(12);
    const int32_t seconds = r.Int();
    const uint8_t buff = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveBuffState] short frame dropped\r\n");
        return;
    }
    CNewUIBuffWindow* window = GetNewUIBuffWindow();
    if (!window) return;
    if (remove == 0)
        window->SetTimer(buff, seconds);
    else
        window->RemoveTimer(buff);
}

void ReceiveDisplayEffect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDisplayEffect");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    const int kind = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDisplayEffect] short frame dropped\r\n");
        return;
    }
    const int index = FindCharacterByKey(key);
    // The spare record is refused here, so no effect is spawned at a character that does not
    // exist.
    if (index < 0 || index >= MAX_CHARACTERS) return;
    CHARACTER* c = &g_Characters[index];
    OBJECT* o = &c->Object;
    if (o->Kind != 1) return;
    if (kind == 3) {
        SpawnEffect(EFFECT_MAGIC_GROUND2, o->Position, o->Angle, o->Light, 5, o);
    } else if (kind == 16) {
        constexpr int kTopLevel = 400;
        const bool topThirdClass = CCharacterManager::IsThirdClassByte(c->Class) == 1 && g_HeroAttributes &&
                                   g_HeroAttributes->level == kTopLevel;
        if (topThirdClass) {
            SpawnRibbon(32131, o->Position, o->Position, o->Angle, 45, o, 80.0f, 2, 0);
            // Together with the ribbon above this makes 20, and only that first one has subtype
            // 45.
            for (int i = 0; i < 19; ++i) SpawnRibbon(32131, o->Position, o->Position, o->Angle, 46, o, 80.0f, 2, 0);
        } else {
            for (int i = 0; i < 15; ++i) SpawnRibbon(32131, o->Position, o->Position, o->Angle, 0, o, 40.0f, 2, 0);
            SpawnEffect(EFFECT_MAGIC_GROUND2, o->Position, o->Angle, o->Light, 0, o);
        }
        PlaySoundEffect(152);
    } else if (kind == 17 && !CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        // Kind 17 shows nothing in Zivad Ivodov, neither shield nor sound.
        SpawnEffect(EFFECT_SHIELD, o->Position, o->Angle, o->Light, 0, o);
        PlaySoundEffect(728);
    }
}

void ReceiveStraightAttack(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveStraightAttack");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int skill = r.WordBE();
    const int casterKey = r.WordBE();
    const int targetField = r.WordBE();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveStraightAttack] short frame dropped\r\n");
        return;
    }
    const bool dash = skill == 263 || skill == 559;
    const int casterIndex = FindCharacterByKey(casterKey);
    const int targetIndex = FindCharacterByKey(targetField & 0x7FFF);
    // A dash skill goes on without a known target, as its movement is worth showing alone. Any
    // other skill stops here, before the last attacker is changed.
    if (targetIndex == MAX_CHARACTERS && !dash) return;
    g_LastAttackerIndex = casterIndex;
    CHARACTER* c = &g_Characters[casterIndex];
    OBJECT* o = &c->Object;
    const OBJECT* t = &g_Characters[targetIndex].Object;
    const bool hero = c == g_pHero;
    // The hero keeps the facing it has. Others turn only to a visible target.
    if (!hero && t->Visible) o->Angle[2] = CalcAngle(o->Position[0], o->Position[1], t->Position[0], t->Position[1]);
    c->TargetIndex = static_cast<int16_t>(targetIndex);
    // The top bit of the target word is the hit flag and the low 15 bits are the key, as in the
    // damage message.
    c->SkillHit = (targetField & 0x8000) ? 1 : 0;
    c->Skill = static_cast<uint16_t>(skill);
    o->SkillTarget = static_cast<int16_t>(targetIndex);
    if (g_MonkSystem.IsTargetedSkill(skill)) {
        // Skill 261 is left out for the hero altogether; the other targeted skills set their
        // action for the hero too.
        if (skill != 261) {
            g_MonkSystem.SetSkillAction(static_cast<uint32_t>(skill), o);
        } else if (!hero) {
            g_MonkSystem.SetSkillAction(261, o);
            g_MonkSystem.PlaySkillEffect(o, 261);
        }
        c->AttackTime = 1;
    }
    if (dash) {
        // For a dash only the effect is held back from the hero; the action is set for everyone.
        if (!hero) g_MonkSystem.PlaySkillEffect(o, skill);
        g_MonkSystem.SetSkillAction(static_cast<uint32_t>(skill), o);
        c->AttackTime = 1;
    }
}

void ReceiveMonkSkillTargets(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMonkSkillTargets");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int skill = r.Word();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMonkSkillTargets] short frame dropped\r\n");
        return;
    }
    if (skill != 263 && skill != 559) return;
    // Up to five keys; the places the frame does not hold stand for none.
    constexpr uint16_t kNoTarget = 10000;
    uint16_t keys[5] = {kNoTarget, kNoTarget, kNoTarget, kNoTarget, kNoTarget};
    // Five places are asked for, but only the keys the frame holds are read. With two keys in the
    // frame the last three places stay 10000.
    const size_t count = r.ClampCount(5, 2, 5);
    for (size_t i = 0; i < count; ++i) keys[i] = r.Word();
    // The old targets are cleared first, so none of an earlier dash stays in the list.
    g_MonkSystem.ClearTargets();
    g_MonkSystem.SetSkillTargets(keys);
}

bool ReceiveMonsterSkill(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveMonsterSkill");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int skill = r.WordBE();
    r.Skip(1);
    const int casterKey = r.Word();  // this message's keys are little-endian
    const int targetField = r.Word();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMonsterSkill] short frame dropped\r\n");
        return true;
    }
    const int casterIndex = FindCharacterByKey(casterKey);
    const int targetIndex = FindCharacterByKey(targetField & 0x7FFF);
    // Without a known target the message ends before anything is stored, so the last attacker
    // stays as it was. It still counts as handled.
    if (targetIndex == MAX_CHARACTERS) return true;
    g_LastAttackerIndex = casterIndex;
    CHARACTER* c = &g_Characters[casterIndex];
    c->MonsterSkill = static_cast<int16_t>(skill);
    c->SkillHit = (targetField & 0x8000) ? 1 : 0;
    c->TargetIndex = static_cast<int16_t>(targetIndex);
    // Only skills 1 to 77 turn the monster and start its attack action. For others the skill, hit
    // flag and target are stored and the action is left alone.
    if (skill >= 1 && skill <= 77) {
        OBJECT* o = &c->Object;
        const OBJECT* t = &g_Characters[targetIndex].Object;
        o->Angle[2] = CalcAngle(o->Position[0], o->Position[1], t->Position[0], t->Position[1]);
        SetCharacterAttackAction(c);
        o->AnimationFrame = 0.0f;
        c->AttackTime = 1;
    }
    return true;
}

// The large form of the kill message: 32 bits of experience in two little-endian words at 6, the
// high word first. The rest runs through the same steps as the small form.
bool ReceiveDieExpLarge(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveDieExpLarge");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint16_t key = r.WordBE();
    r.Seek(6);
    const uint32_t high = r.Word();
    const uint32_t low = r.Word();
    r.Seek(12);
    const int32_t damage = r.Int();
    // High 1 and low 2 give 65538. The sum is made unsigned and then widened, so even a value with
    // the top bit set stays positive.
    if (!r.Overrun()) ApplyKillExperience(key, static_cast<int64_t>(high * 65536u + low), damage);
    return true;
}

void ReceiveEventSound(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventSound");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t value = r.Word();
    if (r.Overrun()) return;
    static const int kSounds[3] = {91, 92, 93};  // three minutes left, start, end
    // Values from 3 up have no sound and are ignored, which also keeps the index inside the table.
    if (value < 3) PlaySoundEffect(kSounds[value]);
}

void ReceiveSkillCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSkillCount");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    const int kind = r.Byte();
    const uint8_t value = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveSkillCount] short frame dropped\r\n");
        return;
    }
    constexpr int kChargeKind = 40;
    // Only kind 40 is used; it becomes the character's PowerLevel, which ReceiveDie sets back to 0
    // when the body is thrown.
    if (kind == kChargeKind) g_Characters[FindCharacterByKey(key)].Object.PowerLevel = value;
}

void ReceiveBuffInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBuffInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t buff = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveBuffInfo] short frame dropped\r\n");
        return;
    }
    // Only the values the frame holds; an index past them reads 0.
    constexpr size_t kValuesAt = 32;
    constexpr int kMaxValues = 256;
    int32_t values[kMaxValues] = {};
    int count = 0;
    // The size is tested before the seek, so a frame without values does not overrun and simply
    // gives a count of 0. A 48-byte frame gives four values, from bytes 32 to 47.
    if (r.Size() > kValuesAt) {
        r.Seek(kValuesAt);
        while (count < kMaxValues && r.Has(4)) values[count++] = r.Int();
    }
    // The count goes along with the array, so the window can tell values that were sent from the
    // zeros that fill the rest.
    if (CNewUIBuffWindow* window = GetNewUIBuffWindow()) window->SetTimerText(buff, values, count);
}
