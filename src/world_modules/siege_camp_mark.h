// The siege-side mark a character wears in the castle-siege world.
#pragma once

struct CHARACTER;

// In the castle-siege world a siege buff (14 to 17) gives the character its side's mark in place of
// the old one; other values and other worlds change nothing.
void SetSiegeCampMark(CHARACTER* character, int value);

namespace CastleSiegeWorld {
// The siege world's answer to a siege buff (14 to 17) leaving a character.
// STAND-IN (world_modules): drops the side mark in the siege world, until the world's own hook is built.
void ApplyBuffMark(CHARACTER* character, int buff);
}  // namespace CastleSiegeWorld
