// The calls the asset loaders make up into the folders above them, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct OBJECT;
struct OptionSettings;

// --- world/
// The loaded world's objects, models and tile textures and the effect pools, released.
void UnloadWorld();

// --- effects/
// The effect, particle and ribbon pools and the one-frame sprites; model, world and character code
// asks for them where a draw or a tick makes one. A full pool makes nothing; a sprite answers its slot.
void SpawnEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                 OBJECT* owner, int targetKey, int skill, int hitFlag, int extraByte, float scale, int extraWord);
int SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                  float scale, OBJECT* owner);
void SpawnRibbon(int type, const float position[3], const float targetPosition[3], const float angle[3], int subType,
                 OBJECT* target, float width, int16_t targetKey, uint16_t skillIndex, uint8_t serial, int link,
                 const float* light, int16_t extra);
int CreateBillboardSprite(int textureType, const float position[3], float scale, const float light[3], OBJECT* owner,
                          float rotation, int blendMode);

// --- characters/
// Removes every character but the one of the key (-1: all); the count removed.
int DeleteCharactersExcept(int key);
// Before the font textures: the path finder sized for the tile grid.
void InitPathFinder();
// The ring changer's and the monk system's models and their textures.
void LoadChangeRingModels();
void LoadChangeRingTextures();
void LoadMonkModels();
void LoadMonkTextures();
// The holiday events: Christmas models, magic box, textures and sounds; New Year models and sounds;
// the umbrella event's sounds.
void LoadXmasModels();
void LoadXmasMagicBoxModel();
void LoadXmasTextures();
void LoadXmasSounds();
void LoadNewYearModels();
void LoadNewYearSounds();
void LoadUmbrellaSounds();
// A cloth grid on the hero's object written into a mesh of a model (the cloth itself is dropped at
// once); false when the cloth could not be made.
bool CreateClothGrid(int model, int mesh, int bone, const float offset[3], int columns, int rows, float width,
                     float height, int frontTexture, int backTexture, int flags);
// The player skeleton's attack and skill speeds from the hero's attack and magic speed.
void UpdateAttackAnimationSpeeds();

// --- ui/login/
// Step 1 of the data files: the server list.
void LoadServerList();
// The title screen's loading gauge (step of steps).
void RenderTitleProgress(void* dc, int step, int steps);

// --- ui/windows/
// The two master skill tree files of the last steps of the data files.
void LoadMasterSkillTreeData(const char* path);
void LoadMasterSkillTooltip(const char* path);
// What the option-save message carries, read from the skill list, the option window, the bottom
// frame's item hot keys and the chat log.
void ReadOptionSettings(OptionSettings* settings);

// --- app/
// After the font textures: the text renderer makes its drawing surface for the window's context.
void CreateTextRenderer();
