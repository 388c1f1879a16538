// Receive handlers of the attack, skill, death and buff-state messages.
#include "receive/combat_handlers.h"

#include "assets/sound_effects.h"
#include "characters/events/holiday_events.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "core/error_report.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "net/frame_reader.h"
#include "receive/chaos_castle_damage.h"
#include "receive/death_fall.h"
#include "receive/handler_trace.h"
#include "receive/hero_stat_handlers.h"
#include "receive/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/buff_changes.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/portal_positions.h"
#include "effects/damage_numbers.h"
#include "ui/windows/main_frame_window.h"

#include <cstring>

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveSkillState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSkillState");
}

void ReceiveAttackDamage(const uint8_t* packet) {
    // Zivad Ivodov shows its hits its own way.
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        ReceiveChaosCastleDamage(packet);
        return;
    }
    TraceReceive(packet, "ReceiveAttackDamage");
}

void ReceiveNpcExplosion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNpcExplosion");
}

namespace {

// A kill of the hero's, with its experience: the victim dies now or when the hero's swing lands.
void ApplyKillExperience(uint16_t keyWord, int64_t experience, int32_t damage) {
    const bool immediate = (keyWord & 0x8000) != 0;
    const int index = FindCharacterByKey(keyWord & 0x7FFF);
    CHARACTER& c = g_Characters[index];
    static const float kColour[3] = {1.0f, 0.6f, 0.0f};
    if (immediate) {
        SetCharacterDieAction(&c);
    } else if (g_pHero) {
        g_pHero->HitState = 2;
        g_pHero->PendingDamage = damage;
        g_pHero->TargetIndex = static_cast<int16_t>(index);
    }
    CreateDamageNumber(c.Object.Position, damage, kColour, 15.0f, 1, 0);
    c.Dying = 1;
    c.Moving = 0;
    HuntingLogAddExperience(experience);
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    const bool master = IsHeroMasterMode();
    if (master) {
        frame->SetPriorMasterExperience(g_i64MasterExperience);
        frame->SetGainedMasterExperience(experience);
        g_i64MasterExperience += experience;
    } else if (g_HeroAttributes) {
        frame->SetPriorExperience(g_HeroAttributes->experience);
        frame->SetGainedExperience(experience);
        g_HeroAttributes->experience += static_cast<int32_t>(experience);
    }
    if (experience != 0) AddSystemLogNumber(master ? 1750 : 486, experience);
}

}  // namespace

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
    ClearBuffs(&o);
    c.Dying = 1;
    c.Moving = 0;
    c.KillSkill = static_cast<uint8_t>(skill);
    const int world = g_MapManager.WorldActive;
    if (CMapManager::IsBloodCastle(world) || CMapManager::IsChaosCastle(world)) {
        ApplyDeathFall(&c, &o);
        return;
    }
    if (&c == g_pHero && CPortalMgr::IsPortalUsableWorld()) g_PortalMgr.SaveRevivePosition();
    o.FallFlag = 0;
    if (skill != 40 && skill != 59) return;
    // Thrown by the blow, away from the killer.
    const CHARACTER& killer = g_Characters[FindCharacterByKey(killerKey)];
    o.FallFlag = 1;
    c.SpinCounter = 0;
    o.UserFloat1 = static_cast<float>(Random() % 5 + 10) * 0.1f;
    o.ChargeCount = 0;
    o.Motion[0] = 0.0f;
    o.Motion[1] = static_cast<float>(Random() % 15 + 40);
    o.Motion[2] = 0.0f;
    std::memcpy(o.FlightStart, o.Position, sizeof(o.FlightStart));
    o.Angle[2] = CalcAngle(o.Position[0], o.Position[1], killer.Object.Position[0], killer.Object.Position[1]);
    o.FlightAngle[0] = o.Angle[0];
    o.FlightAngle[1] = o.Angle[1];
    o.FlightAngle[2] = o.Angle[2];
}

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
    o->Angle[2] = static_cast<float>((direction - 1) * 45);
    c->Moving = 0;
    o->Position[0] = c->TargetX * 100.0f + 50.0f;
    o->Position[1] = c->TargetY * 100.0f + 50.0f;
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
        g_LastAttackerIndex = index;
    } else if (code == 122 || code == 123) {
        SetCharacterStandAction(c);
    } else if (code == 126) {
        SetAction(o, 5, true);
    } else if (code >= 128 && code <= 145) {
        SetAction(o, kActionPairs[code - 128][pairFirst ? 0 : 1], true);
    } else if (code >= 146 && code <= 155) {
        SetAction(o, kSingleActions[code - 146], true);
    } else if (code == 156 || code == 157) {
        SetAction(o, code == 156 ? 241 : 242, true);
        o->GestureCounter = 0;
    } else if (code >= 158 && code <= 160) {
        SetAction(o, 243, true);
        o->GestureCounter = 0;
        // The owner's action is set first, so the figure copies it.
        if (index != MAX_CHARACTERS) CXmasEvent::GetInstance()->CreateFigure(c, o, code - 158);
        PlaySoundEffect(722 + code - 158);
    } else if (code >= 161 && code <= 163) {
        SetAction(o, 244, true);
        o->GestureCounter = 0;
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

bool ReceiveMagic(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveMagic");
    return true;
}

void ReceiveMagicPosition(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveMagicPosition");
}

void ReceiveMagicFinish(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMagicFinish");
}

bool ReceiveMagicContinue(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveMagicContinue");
    return true;
}

void ReceiveBuffState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBuffState");
}

void ReceiveDisplayEffect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDisplayEffect");
}

void ReceiveStraightAttack(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveStraightAttack");
}

void ReceiveMonkSkillTargets(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMonkSkillTargets");
}

bool ReceiveMonsterSkill(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveMonsterSkill");
    return true;
}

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
    if (value < 3) PlaySoundEffect(kSounds[value]);
}

void ReceiveSkillCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSkillCount");
}

void ReceiveBuffInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBuffInfo");
}
