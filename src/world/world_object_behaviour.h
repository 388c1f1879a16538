// What world objects do by world and model type, per tick and after they are drawn.
#pragma once

struct OBJECT;

// Reset to 0 by the move pass before each pass over the objects.
extern int g_WorldAmbienceCounter;

void MoveWorldObjectByType(OBJECT* object);
void RenderWorldObjectByType(OBJECT* object);
void UpdateWorldAmbience(int& strike);
void UpdateObjectAmbience(OBJECT* object, int& strike, int& counter);
// The lightning step of world 10: the strike value of this tick.
int UpdateSkyLightning();
