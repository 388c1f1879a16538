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
#include "receive/handler_trace.h"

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

bool ReceiveDieExp(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveDieExp");
    return true;
}

void ReceiveDie(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveDie");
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
    return true;
}

void ReceivePKLevel(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePKLevel");
}

void ReceiveSkillCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSkillCount");
}

void ReceiveBuffInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBuffInfo");
}
