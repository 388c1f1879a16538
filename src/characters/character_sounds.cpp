// The action sounds of a character's body: the few models with their own, the worlds with their own
// creatures, and the hearing distance around the hero.
#include "characters/character_sounds.h"

#include "assets/sound_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"

namespace {

// One of two sounds with equal chance.
void PlayEither(int first) { PlaySoundEffect(first + Random() % 2); }

}  // namespace

bool PlayMonsterActionSounds(OBJECT* body) {
    if (!body) return true;
    if (g_pHero && Distance2D(body->Position, g_pHero->Object.Position) > CHARACTER_HEARING_DISTANCE) return true;
    const int a = body->CurrentAction;
    switch (body->Type) {
        case 765:
            if (a == 0) PlayEither(839);
            else if (a == 2) PlayEither(841);
            else if (a == 3 || a == 4) PlaySoundEffect(843);
            else if (a == 5) PlayEither(844);
            else if (a == 6) PlaySoundEffect(846);
            return true;
        case 1107:
            if (a >= 2 && a <= 5) PlaySoundEffect(845 + a);
            else if (a == 6 && body->UserInt2 == 100) PlaySoundEffect(851);
            return true;
        case 1112:
            if (a == 0) PlaySoundEffect(852);
            return true;
        case 1114:
            if (a == 0 && Random() % 2 == 0) PlaySoundEffect(894);
            return true;
        case 1115:
        case 1116:
            if (a == 6) PlaySoundEffect(895);
            return true;
        default:
            return false;
    }
}

bool PlayCharacterSounds(OBJECT* body) {
    if (PlayMonsterActionSounds(body)) return true;
    return EmitMonsterSound(body);
}
