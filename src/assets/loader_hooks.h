// What the start-up loaders call in the subsystems above them: the owners of event, ring and monk
// models, the cloth grid, the attack speeds, the path finder, the text renderer, the server list and
// the master skill tree files.
#pragma once

// Start-up registers the real functions; a slot nobody registered does nothing.
struct AssetLoaderHooks {
    // Before the font textures: the path finder sized for the tile grid.
    void (*InitPathFinder)();
    // After the font textures: the text renderer makes its drawing surface for the window's context.
    void (*CreateTextRenderer)();
    // Step 1 of the data files, and the two master skill tree files of the last steps.
    void (*LoadServerList)();
    void (*LoadMasterSkillTreeData)(const char* path);
    void (*LoadMasterSkillTooltip)(const char* path);
    // The ring changer's and the monk system's models and their textures.
    void (*LoadChangeRingModels)();
    void (*LoadChangeRingTextures)();
    void (*LoadMonkModels)();
    void (*LoadMonkTextures)();
    // The holiday events: Christmas models, magic box, textures and sounds; New Year models and
    // sounds; the umbrella event's sounds.
    void (*LoadXmasModels)();
    void (*LoadXmasMagicBoxModel)();
    void (*LoadXmasTextures)();
    void (*LoadXmasSounds)();
    void (*LoadNewYearModels)();
    void (*LoadNewYearSounds)();
    void (*LoadUmbrellaSounds)();
    // A cloth grid on the hero's object written into a mesh of a model (the cloth itself is dropped
    // at once); false when the cloth could not be made.
    bool (*CreateClothGrid)(int model, int mesh, int bone, const float offset[3], int columns, int rows,
                            float width, float height, int frontTexture, int backTexture, int flags);
    // The player skeleton's attack and skill speeds from the hero's attack and magic speed.
    void (*UpdateAttackAnimationSpeeds)();
};

// Fields left null keep doing nothing.
void SetAssetLoaderHooks(const AssetLoaderHooks& hooks);
// Every field is set.
const AssetLoaderHooks& GetAssetLoaderHooks();
