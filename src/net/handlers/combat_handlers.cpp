// Receive handlers of the attack, skill, death and buff-state messages.
#include "net/handlers/combat_handlers.h"

#include "net/handlers/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveSkillState(const uint8_t* packet) {
    // The trace reads the opcode out of the frame, so packet must point to a complete frame header
    // even though nothing else is looked at.
    TraceReceive(packet, "ReceiveSkillState");
}

void ReceiveAttackDamage(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveAttackDamage");
}

void ReceiveNpcExplosion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNpcExplosion");
}

// The encrypted flag does not influence the result: plain and encrypted frames both return true.
bool ReceiveDieExp(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveDieExp");
    return true;
}

// The length is accepted to fit the declared signature and is not compared with the frame, so code
// that starts reading fields here has to add its own bounds check.
void ReceiveDie(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveDie");
}

void ReceiveAction(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveAction");
}

// Returns true for any content or length, so the caller cannot take the result as proof that the
// frame was well formed.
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

void ReceiveSetAttribute(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSetAttribute");
}

void ReceiveDisplayEffect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDisplayEffect");
}

// Takes the encrypted flag like ReceiveMagic but returns nothing, so the caller gets no handled
// result from it.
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

// Separate from ReceiveDieExp although both act alike: the name in the trace line shows which of
// the two messages arrived.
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

// Touches no character's buffs; in this handler set a buff message leaves the registered states as
// they were.
void ReceiveBuffInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBuffInfo");
}
