// What a player carries besides the parts in its hands: weapons stowed on the back, the event weapon
// of a mark, the wings or cape and the mount with its glow.
#pragma once

struct CHARACTER;
struct OBJECT;

// True when the character holds a bow or crossbow, or the model is a weapon or shield that goes on the
// back (1137..4720 outside the staffs 3718..3726).
bool CanStowOnBack(const CHARACTER* character, int model);

// Draws the back parts; true when the hand weapons went on the back and are not to be drawn in the
// hands as well.
bool RenderCharacterBackParts(CHARACTER* character, OBJECT* object, bool scaleVertices);
