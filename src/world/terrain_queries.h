// Questions about the ground (height, attributes, light) and the upkeep of the terrain light.
#pragma once
#include <cstdint>
#include <vector>

struct OBJECT;
class BmdModel;

extern int g_WorldEventState;

inline int GetTerrainIndex(int x, int y) { return y * 256 + x; }
inline int GetTerrainIndexWrapped(int x, int y) { return (y & 255) * 256 + (x & 255); }

float GetTerrainHeight(float x, float y);
// Positions outside the grid answer 0 (callers never pass one).
uint16_t GetTerrainAttributeAt(float x, float y);
void AddTerrainAttribute(int x, int y, uint8_t bits);
void SubTerrainAttribute(int x, int y, uint8_t bits);
void SetTerrainAttributeRect(int x, int y, int width, int height, uint8_t bits, bool add);
// Takes (restore false) every tile with the event bit into the list, clearing that bit alone, or gives
// the listed tiles the bit back (restore true); their other bits stay as they are.
void SetTerrainAttributeList(std::vector<int>& list, bool restore);

void CreateTerrainNormals();
void CreateTerrainLight();
void CreateTerrainNormalsLocal(int x, int y);
void CreateTerrainLightLocal(int x, int y);
void AddTerrainHeight(float x, float y, float amount, int radius, float* heights);

void UpdateTerrainLight();
void AddTerrainLight(float x, float y, const float rgb[3], int radius, float (*light)[3]);
void GetTerrainLight(float x, float y, float rgb[3]);
void SetObjectLightFromTerrain(OBJECT* object, BmdModel* model);
