// The visual effects of buffs on characters: what the buff-state messages create and the removal path
// takes away again.
#include "receive/buff_effects.h"

#include "assets/sound_effects.h"
#include "core/debug_console.h"
#include "data/effect_type_numbers.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/upcalls.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "pets/summon_system.h"

namespace {

// Turns a buff number into effects, ribbons, particles, sounds or summon-system target effects on
// one object, and takes them down by number again. The create and delete switches are tied
// together only by the type and subtype they name: nothing here remembers what was spawned, so a
// subtype changed in one switch must change in the other. Several buffs share a type and differ
// only in subtype, which lets them be shown and removed side by side. A null object or a number
// without a case does nothing.
bool IsPlayerModel(const OBJECT* o) { return o->Type == MODEL_PLAYER; }

// An effect at the object with its angle and light, owned by it, unless told otherwise.
void Spawn(OBJECT* o, int type, int subType, const float* light = nullptr, float scale = 0.0f,
           const float* angle = nullptr, bool owned = true) {
    // A null light or angle falls back to the object's own. The owner passed here is the object
    // that the removal calls later name; with owned false a null goes in instead.
    SpawnEffect(type, o->Position, angle ? angle : o->Angle, light ? light : o->Light, subType, owned ? o : nullptr, -1,
                0, 0, 0, scale, -1);
}

void SpawnRibbonAt(OBJECT* o, int type, int subType, float width, const float* position, const float* angle,
                   const float* light = nullptr) {
    // The const is cast away only to fit the parameter: callers pass static const arrays, so the
    // light must never be written through this pointer.
    SpawnRibbon(type, position, o->Position, angle, subType, o, width, -1, 0, 0, -1,
                const_cast<float*>(light), -1);
}

void SpawnEffectSwap(OBJECT* o, int type, int subType, const float* light = nullptr, float scale = 0.0f) {
    // Removing the same type and subtype first keeps a repeated buff message from stacking a
    // second copy. Other subtypes stay: buff 7 replaces flare 2 and leaves buff 8's flare 1 alone.
    RemoveEffectsOf(type, o, subType);
    Spawn(o, type, subType, light, scale);
}

}  // namespace

void CreateBuffEffect(int32_t buff, OBJECT* o) {
    if (!o) return;
    static const float kWhite[3] = {1.0f, 1.0f, 1.0f};
    switch (buff) {
    case 4:
        // Any other model leaves before the sound as well, so it gets neither the sound nor the
        // ribbons.
        if (!IsPlayerModel(o)) break;
        PlaySoundEffect(132);
        // The five ribbons below are identical in type and subtype, so one removal clears a whole
        // earlier set before the new one is made.
        RemoveRibbons(322, o, 0);
        for (int i = 0; i < 5; ++i) SpawnRibbonAt(o, 322, 0, 50.0f, o->Position, o->Angle);
        break;
    case 7: SpawnEffectSwap(o, EFFECT_FLARE01, 2); break;
    case 8: SpawnEffectSwap(o, EFFECT_FLARE01, 1); break;
    case 34: {
        if (!IsPlayerModel(o)) break;
        static const float kLight[3] = {0.3f, 0.3f, 0.8f};
        RemoveEffectsOf(EFFECT_CARRIED_SHIELD, o, -1);
        RemoveEffectsOf(EFFECT_SHIELD, o, -1);
        RemoveEffectsOf(EFFECT_SHOCK_WAVE, o, -1);
        Spawn(o, 418, 0, kLight);
        Spawn(o, 393, 1, kLight);
        Spawn(o, EFFECT_SHOCK_WAVE, 10, kLight);
        break;
    }
    case 57: {
        SpawnEffectSwap(o, 228, 1);
        // The second effect faces the opposite way: a third angle of 30 gives 210. The sum is not
        // wrapped, so 270 becomes 450.
        const float turned[3] = {o->Angle[0], o->Angle[1], o->Angle[2] + 180.0f};
        Spawn(o, 228, 2, nullptr, 0.0f, turned);
        break;
    }
    case 58:
        SpawnEffectSwap(o, EFFECT_SKULLS, 0, kWhite);
        PlaySoundEffect(133, o);
        break;
    case 61: {
        RemoveEffectsOf(EFFECT_SKULLS, o, 5);
        // A local copy, because the loop lowers the height and the object itself must not move.
        float position[3] = {o->Position[0], o->Position[1], o->Position[2]};
        for (int i = 1; i <= 3; ++i) {
            // The three ribbons start at angles 90, 180 and 270, each 10 units below the one
            // before: from height 100 they start at 100, 90 and 80.
            const float angle[3] = {0.0f, 0.0f, 90.0f * static_cast<float>(i)};
            SpawnRibbonAt(o, 322, 8, 30.0f, position, angle);
            position[2] -= 10.0f;
        }
        break;
    }
    case 71: {
        static const float kLight[3] = {0.9f, 0.6f, 0.1f};
        SpawnRibbonAt(o, 32131, 43, 50.0f, o->Position, o->Angle, kLight);
        break;
    }
    case 72: {
        static const float kLight[3] = {0.7f, 0.1f, 0.9f};
        Spawn(o, 218, 4, kLight);
        break;
    }
    case 73: Spawn(o, 218, 3, kWhite); break;
    // Buffs 74 and 75 are handed to the summon system rather than the effect pool, so their
    // removal has to go through it too.
    case 74: g_SummonSystem.AddTargetEffect(224, o); break;
    case 75: g_SummonSystem.AddTargetEffect(223, o); break;
    case 76:
    case 77: {
        static const float kRed[3] = {1.4f, 0.2f, 0.2f};
        static const float kGreen[3] = {0.25f, 1.0f, 0.7f};
        // The subtype keeps the two buffs apart: 76 uses 1 with red light, 77 uses 2 with green,
        // and the delete switch repeats this choice so that ending one leaves the other's effects.
        const int s = buff == 76 ? 1 : 2;
        Spawn(o, EFFECT_GLITTER, s, buff == 76 ? kRed : kGreen, 0.5f);
        Spawn(o, EFFECT_PIN_LIGHTS, s, buff == 76 ? kRed : kGreen, 1.0f);
        break;
    }
    case 81: {
        static const float kLight[3] = {0.9f, 0.0f, 0.1f};
        for (int s = 0; s <= 3; ++s) {
            SpawnEffectSwap(o, EFFECT_GLOW, s, kLight);
            // The glow has subtypes 0 to 3 but the sparkle only 2 and 3, so a full set is four
            // glows and two sparkles.
            if (s >= 2) SpawnEffectSwap(o, EFFECT_SPARKLE, s, kWhite);
        }
        RemoveEffectsOf(EFFECT_LIGHT_MARKS, o, -1);
        Spawn(o, EFFECT_LIGHT_MARKS, 0, kLight);
        break;
    }
    case 83: Spawn(o, EFFECT_FIRE_PIECES, 2); break;
    case 84: SpawnEffectSwap(o, EFFECT_STRIKE, 0); break;
    case 85: Spawn(o, 223, 2); break;
    // The last argument makes this effect ownerless; the null angle still means the object's own.
    case 86: Spawn(o, 228, 0, nullptr, 0.0f, nullptr, false); break;
    case 105:
        PlaySoundEffect(808);
        Spawn(o, 423, 2);
        Spawn(o, 425, 2);
        Spawn(o, 398, 1);
        break;
    case 113:
        RemoveParticleOfType(32434);
        // Five rounds of subtypes 0, 1 and 2 make 15 particles, which is why the earlier ones are
        // removed first.
        for (int i = 0; i < 5; ++i)
            for (int s = 0; s <= 2; ++s) SpawnParticle(32434, o->Position, o->Angle, o->Light, s, 1.0f, o);
        break;
    case 114:
        RemoveEffectsOf(EFFECT_CHIP_SHIELD, o, -1);
        Spawn(o, 554, 0);
        break;
    // Buffs 129, 130 and 131 share this type with subtypes 1, 0 and 2, so all three can show at
    // once.
    case 129: SpawnEffectSwap(o, EFFECT_RED_FLARE, 1, nullptr, 1.5f); break;
    case 130: SpawnEffectSwap(o, EFFECT_RED_FLARE, 0, nullptr, 1.5f); break;
    case 131:
        CvaskConsoleDebug::GetInstance()->Write(3, "CreateEffect eBuff_Def_up_Ourforces");
        RemoveEffectsOf(EFFECT_RED_FLARE, o, 2);
        RemoveEffectsOf(EFFECT_WIND_AURA, o, 0);
        Spawn(o, EFFECT_RED_FLARE, 2, nullptr, 1.5f);
        break;
    default: break;
    }
}

void DeleteBuffEffect(int32_t buff, OBJECT* o) {
    if (!o) return;
    switch (buff) {
    case 2:
    case 3:
        RemoveRibbons(322, o, 4);
        RemoveRibbons(322, o, 9);
        break;
    case 4:
        if (IsPlayerModel(o)) RemoveRibbons(322, o, 0);
        break;
    case 7: RemoveEffectsOf(EFFECT_FLARE01, o, 2); break;
    case 8: RemoveEffectsOf(EFFECT_FLARE01, o, 1); break;
    // Clears several buffs' visuals in one go: the flares of 7 and 8, the skulls of 58, the
    // ribbons 4 and 9 that 2 and 3 remove, and ribbon 0 of buff 4. A subtype added to one of those
    // buffs belongs here as well.
    case 12:
        RemoveEffectsOf(EFFECT_FLARE01, o, 2);
        RemoveEffectsOf(EFFECT_FLARE01, o, 1);
        RemoveEffectsOf(EFFECT_SKULLS, o, 0);
        RemoveRibbons(322, o, 4);
        RemoveRibbons(322, o, 9);
        RemoveRibbons(322, o, 0);
        break;
    case 34:
        // The removal runs only while the object still carries the buff, so the call has to come
        // before the buff itself is cleared. Case 65 has the same condition.
        if (o->Buffs.IsBuffed(34)) RemoveEffectsOf(EFFECT_CARRIED_SHIELD, o, -1);
        break;
    case 58: RemoveEffectsOf(EFFECT_SKULLS, o, 0); break;
    case 61: RemoveEffectsOf(EFFECT_SKULLS, o, 5); break;
    case 65:
        if (o->Buffs.IsBuffed(65)) RemoveEffectsOf(EFFECT_ROOF, o, -1);
        break;
    case 71: RemoveRibbons(32131, o, 43); break;
    case 72: RemoveEffectsOf(EFFECT_SHIELD_RING, o, 4); break;
    case 73: RemoveEffectsOf(EFFECT_SHIELD_RING, o, 3); break;
    case 74: g_SummonSystem.RemoveTargetEffect(224, o); break;
    case 75: g_SummonSystem.RemoveTargetEffect(223, o); break;
    case 76:
    case 77: {
        const int s = buff == 76 ? 1 : 2;
        RemoveEffectsOf(EFFECT_GLITTER, o, s);
        RemoveEffectsOf(EFFECT_PIN_LIGHTS, o, s);
        break;
    }
    case 81:
        // Mirrors the create case by subtype: glows 0 to 3, then sparkles 2 and 3.
        for (int s = 0; s <= 3; ++s) RemoveEffectsOf(EFFECT_GLOW, o, s);
        RemoveEffectsOf(EFFECT_SPARKLE, o, 2);
        RemoveEffectsOf(EFFECT_SPARKLE, o, 3);
        RemoveEffectsOf(EFFECT_LIGHT_MARKS, o, -1);
        break;
    case 82:
    case 138:
    case 139: RemoveEffectsOf(EFFECT_BUFF_GLOW, o, 0); break;
    case 113: RemoveParticleOfType(32434); break;
    case 114: RemoveEffectsOf(EFFECT_CHIP_SHIELD, o, -1); break;
    case 129:
        CvaskConsoleDebug::GetInstance()->Write(3, "DeleteEffect eBuff_Att_up_Ourforces");
        RemoveEffectsOf(EFFECT_RED_FLARE, o, 1);
        break;
    case 130:
        CvaskConsoleDebug::GetInstance()->Write(3, "DeleteEffect eBuff_Hp_up_Ourforces");
        RemoveEffectsOf(EFFECT_RED_FLARE, o, 0);
        break;
    case 131:
        CvaskConsoleDebug::GetInstance()->Write(3, "DeleteEffect eBuff_Def_up_Ourforces");
        RemoveEffectsOf(EFFECT_RED_FLARE, o, 2);
        break;
    default: break;
    }
}
