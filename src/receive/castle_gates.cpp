// Castle gates opened and closed by the server's gate answers.
#include "receive/castle_gates.h"

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "data/object_records.h"
#include "world_modules/world_modules.h"

namespace {
// Moves a castle gate between open and closed by changing its animation, its buffs and the
// passability of its tiles together, so that what is seen and what can be walked through agree.
// ApplyGateState finds the gate by key and picks one of the two functions, which check nothing
// themselves.
constexpr int kOpenBuff = 13;
constexpr int kGateSound = 493;
}  // namespace

void OpenCastleGate(CHARACTER* gate, OBJECT* object) {
    SetAction(object, 1);
    object->Buffs.RegisterBuff(kOpenBuff);
    UpdateCastleGateAttribute(gate->PositionX, gate->PositionY, 0, 0);
    PlaySoundEffect(kGateSound);
}

void CloseCastleGate(CHARACTER* gate, OBJECT* object) {
    SetAction(object, 0);
    object->Buffs.ClearBuffs();
    UpdateCastleGateAttribute(gate->PositionX, gate->PositionY, 1, 0);
    PlaySoundEffect(kGateSound);
}

void ApplyGateState(int key, int open, int result) {
    if (result != 1) return;
    const int index = FindCharacterByKey(key);
    // The index goes straight into the table below, so the lookup's result is bounded first.
    if (index < 0 || index >= MAX_CHARACTERS) return;
    CHARACTER& gate = g_Characters[index];
    if (gate.MonsterType != CASTLE_GATE_TYPE) return;
    if (open) OpenCastleGate(&gate, &gate.Object);
    else CloseCastleGate(&gate, &gate.Object);
}
