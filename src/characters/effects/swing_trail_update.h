// The per-tick weapon swing trail of a character: which swings leave a trail, its colour, and the
// point pairs handed to the swing-trail pool.
#pragma once

struct CHARACTER;
struct OBJECT;
class BmdModel;

// Before frame 3 (outside action 145) only records where the action started (UserVector3); later
// adds the trail of the swing, if the action and weapon make one, then asks the world modules.
// model is the body's model record, already brought in line with the body this tick.
void UpdateAttackSwingTrail(CHARACTER* character, OBJECT* body, BmdModel* model);
