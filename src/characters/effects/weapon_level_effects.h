// What the character renderer adds around the items a character wears: the glows of level-15 items,
// the hand models of the dual weapon, and the weapon passes (animation, drawing, level glow and the
// effects of particular weapon models).
#pragma once

struct CHARACTER;

// The flame glows of level-15 weapons and the blue glow models on level-15 armour pieces.
void RenderLevel15Effects(CHARACTER* character);
// The hand model beside each dual weapon of the character.
void RenderMonkHandModels(CHARACTER* character);
// The weapons in the hands with their glows and effects, lit with the flicker value; with the
// weapons carried on the back only the dual weapon's animation is reset. Highlight outlines the
// class's dual weapons as their body is outlined.
void RenderWeaponPasses(CHARACTER* character, float flicker, bool weaponsOnBack, bool highlight);
// The glow colour of a weapon of the level, scaled by the flicker value.
void GetWeaponLevelGlowColour(int level, float flicker, float colour[3]);
