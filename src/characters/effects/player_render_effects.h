// The effects drawn with player-skeleton characters: the ring skin 194's lights, the class-step glow,
// the effects of some actions, the lasting effects of buffs, the periodic mark and full-set glows.
#pragma once

struct CHARACTER;
struct OBJECT;

// After the body of ring skin 194: its lights, ground decals and its two cloth pieces (made at the
// first draw; a torn piece deletes the cloths).
void RenderRingSkinEffects(CHARACTER* character, OBJECT* object);
// After the weapons: fullSet tells whether the character wears a full armour set this frame (its
// level is the one the full-set check left).
void RenderPlayerEffects(CHARACTER* character, OBJECT* object, bool fullSet);
