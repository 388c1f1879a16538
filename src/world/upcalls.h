// The calls the world code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

struct CHARACTER;
struct CharacterPart;
struct OBJECT;
class BmdModel;

// --- characters/
// A character-style action change of a world object, follower or creature (keepPriorFrame: see there).
void SetAction(OBJECT* object, int action, bool keepPriorFrame);
// Turns one member of a pool of ambient creatures with its flock (look-ahead points in Motion).
void SteerFlockMember(OBJECT* object, int selfIndex, OBJECT* objects, int count);
// The world change removes every character but the one of the key (-1: all); the count removed.
int DeleteCharactersExcept(int key);
// The shared object renderer of world objects: prepare answers false when there is nothing to draw.
bool PrepareObjectModel(OBJECT* object, bool translate, int outlineType, int extra);
void RenderObjectMeshes(OBJECT* object, bool flag, int a, int extra);
// Draws a part or item model on an object (a ground item): part record (may be null), light, alpha, level
// bits, excellent and ancient bytes, shared bones, hide skin, translate, outline type and render flags.
void RenderPartObject(OBJECT* object, int model, CharacterPart* part, const float light[3], float alpha,
                      int levelBits, int excellent, int ancient, bool sharedBones, bool hideSkin, bool translate,
                      int outlineType, int flags);
// The body pass of a part model in its glow colour with the render flags (the event monster's glow).
void RenderPartBody(BmdModel* model, OBJECT* object, int modelNumber, float alpha, int flags, float strength,
                    int texture);

// --- effects/
// Eight bursts on a circle around the point.
void SpawnRingOfBursts(const float point[3], int kind);
// Fire or smoke puffs at an offset of an object's own frame (kind 0 fire, 1 smoke, 2 smoke of sub-type 2).
void SpawnPuffsAtObjectOffset(int kind, OBJECT* object, float x, float y, float z);
// The push of light objects away from the walking hero.
void PushObjectAwayFromHero(OBJECT* object);
// The small particles on the ground, drawn by the terrain pass with depth testing off.
void RenderSmallParticles();
// The world change empties the sprite, ambient-particle, particle, damage-number, ribbon and effect pools.
void ClearEffectPools();
// Appends a point pair to the character's weapon swing trail (kind, short life, key).
void AddWeaponSwingPoint(CHARACTER* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key);

// --- ui/framework/ (which does not stand on the world, so its file cannot include this header)
// The width of the virtual 640-wide screen that the open side windows leave to the 3D view.
int GetFreeScreenWidth();

// --- ui/windows/
// The world change removes every personal-shop title but the hero's, and loads the mini map's
// picture of the world folder; the log-out's release frees that picture.
void RemoveOtherShopTitles();
void LoadMiniMapImage(const char* folderName);
void UnloadMiniMapImage();

// --- app/
// The camera shake, added to the pitch every frame.
void SetCameraShake(float shake);

// --- world_modules/
// True while the castle siege is being fought (the siege world's state).
bool IsCastleSiegeInProgress();
// The world passes' chains: each asks the world modules (and the outside handlers in their fixed
// places) in the module contract's order, then the world behaviour registry; true when one reported
// the call as handled, which spares the site's default. Setup answers true only when one of the first
// two modules ended the chain.
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// Every handler is called.
void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// Before the object loop of the move pass, and after each moved object.
bool UpdateAmbientEffect(int& strike, int& counter);
bool ObjectAmbientEffect(OBJECT* object, int& strike, int& counter);
// The load hooks, in the order the world load asks them.
namespace Zedivez3rdWorld {
void ClearState();  // right after the old world and its cut-scene state are dropped
bool IsTowerOpen();  // world 39 then reads its open attribute grid
}  // namespace Zedivez3rdWorld
namespace CastleSiegeWorld {
void LoadWorld();  // before the terrain files are read
}  // namespace CastleSiegeWorld
namespace ZozAvuz34 {
int GetOccupationState();  // the occupation state of world 34: 0, 1 or 2
}  // namespace ZozAvuz34
namespace KorvathWorld {
bool CreateWaterSurface();  // true: a water surface in place of the tile textures
// The height of the Korvath worlds' water at a point (0 without a surface).
float GetWaterHeight(float x, float y);
// A free flying-creature slot in the Korvath worlds: 1 when the module took it (made or freed it),
// 0 elsewhere; and the per-tick motion of the creature it made.
int CreateBoid(OBJECT* creature);
void MoveBoid(OBJECT* creature);
// Lays a texture on the water surface as a terrain decal lies on the ground (sizes in grid cells,
// rotation in degrees); nothing without a surface.
void RenderWaterEffect(int texture, float x, float y, float sizeX, float sizeY, const float light[3], float rotation,
                       float alpha, float lift);
}  // namespace KorvathWorld
// The entrance NPC model of the second Zedivez world, loaded with that world's objects.
namespace Zedivez2ndWorld {
void LoadEntranceNpcModel();
}  // namespace Zedivez2ndWorld

// --- world_behaviours/
// For each terrain tile drawn, with its column and row.
namespace ChaosCastleWorld {
void CreateRandomEffect(int column, int row);
}  // namespace ChaosCastleWorld
// Each tick for every live object the move pass looks at.
void UpdateGateSwing(OBJECT* object);
// The world load resets the director, lets the modules drop their state, then clears the director's
// Zedivez states.
void ResetDirection();
void ClearZedivezDirection();
// The camera tour of the login world.
void LoadCameraTour(const char* path);
// Sets the tour's distance adjustment and answers the pitch it adds to the ground view.
float AdjustCameraTourDistance(float adjust);
// World 39 before its event has begun.
bool IsZedivezEarlyState();
