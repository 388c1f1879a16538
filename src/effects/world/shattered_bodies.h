// Monster bodies that break into pieces when they die: thrown pieces that tumble and bounce, the
// cursed temple's fragments and the dying assassins.
#pragma once

struct OBJECT;

// How a thrown piece meets the floor.
struct ThrowRule {
    float FloorRise;   // the floor lies this far above the ground
    float Damping;     // the throw vector's x and y are multiplied by it at each contact
    float BounceRate;  // the throw vector's z grows by life time x this at each contact
    float StopBelow;   // a bounce smaller than this becomes 0
    float Fade;        // alpha lost at each contact
    float TumbleRate;  // in the air angle x and y grow (sub-type 0) or shrink by life time x this
};

// The piece leaves in a random heading at the horizontal speed (r(spread) + least) x unit, its throw
// vector's z then set.
void ThrowInRandomHeading(OBJECT* piece, int spread, int least, float unit, float z);
// A grey of 0.5 to 1.0 in tenths.
void RandomGrey(OBJECT* piece);
// One tick of a thrown piece; true when it is on the floor.
bool StepThrownPiece(OBJECT* piece, const ThrowRule& rule);
// Gives the shattered bodies their set-ups and per-tick steps.
void RegisterShatteredBodies();
