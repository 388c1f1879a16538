// What world objects do by world and model type, per tick and after they are drawn.
#pragma once

struct OBJECT;

// Reset to 0 by the move pass before each pass over the objects.
extern int g_WorldAmbienceCounter;

// What the object behaviour asks of the subsystems above the world: smoke puffs at an offset of an
// object, the push of light objects away from the hero, a character-style action change and the
// camera shake. Null fields keep doing nothing (the action change then sets the action and
// restarts the frame).
struct WorldObjectBehaviourHooks {
    void (*SpawnPuffsAtObjectOffset)(int kind, OBJECT* object, float x, float y, float z);
    void (*PushObjectAwayFromHero)(OBJECT* object);
    void (*SetAction)(OBJECT* object, int action);
    void (*SetCameraShake)(float shake);
};
void SetWorldObjectBehaviourHooks(const WorldObjectBehaviourHooks& hooks);

void MoveWorldObjectByType(OBJECT* object);
void RenderWorldObjectByType(OBJECT* object);
void UpdateWorldAmbience(int& strike);
void UpdateObjectAmbience(OBJECT* object, int& strike, int& counter);
// The lightning step of world 10: the strike value of this tick.
int UpdateSkyLightning();
// The registered action change and camera shake (world objects, followers and creatures use them).
void SetWorldObjectAction(OBJECT* object, int action);
void SetWorldCameraShake(float shake);
