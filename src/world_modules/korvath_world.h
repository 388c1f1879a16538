// The Korvath worlds' own objects, ambience, underwater shadows and entrance portals.
#pragma once

struct CHARACTER;
struct OBJECT;
class BmdModel;

namespace KorvathWorld {
bool SetupWorldObject(OBJECT* object);
// Hides the waterfall emitters; true for every object of these worlds.
bool TickWorldObject(OBJECT* object);
// Sprites, waterfall particles and the floating objects riding the water; true for every object here.
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// The underwater shadows, the portal, the world objects with their water light; else the monsters.
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model);
// The ambient sounds, sparks and falling stones around the hero; true in these worlds.
bool UpdateAmbientEffect(int& chosen, int& count);
int CreateBoid(OBJECT* object);
void MoveBoid(OBJECT* object);
// A floating object drifts away from the hero's attack when near it; the drift dies out by 0.6 a frame.
void PushFloatingObject(OBJECT* object);
// The entrance portal's smoke and blend pulse (model 232); false for others, which are the monsters'.
bool DrawPortalEffects(OBJECT* object);
// The portal's hole particle every fifth frame while it opens (model 232).
bool DrawPortalSkill(OBJECT* object);
}  // namespace KorvathWorld
