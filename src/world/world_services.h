// What the world passes call in the subsystems above them: object drawing, effect pools, characters, windows.
#pragma once

struct OBJECT;
struct CharacterPart;
class BmdModel;

// Start-up registers the real functions; a service nobody registered does nothing (the object
// renderer then draws nothing, and the free screen width is the whole 640).
struct WorldServices {
    // The shared object renderer: prepare answers false when there is nothing to draw.
    bool (*PrepareObjectModel)(OBJECT* object, bool flag, int a, int b);
    void (*RenderObjectMeshes)(OBJECT* object, bool flag, int a, int b);
    // The small particles on the ground, drawn by the terrain pass with depth testing off.
    void (*RenderSmallParticles)();
    // The world change: the effect pools emptied, every character but the one of the key removed,
    // every personal-shop title but the hero's removed, the mini map's picture of a world folder.
    void (*ClearEffectPools)();
    void (*DeleteCharactersExcept)(int key);
    void (*RemoveOtherShopTitles)();
    void (*LoadMiniMapImage)(const char* folderName);
    // The width of the virtual 640-wide screen that the open side windows leave to the 3D view.
    int (*GetFreeScreenWidth)();
    // Draws a part or item model on an object: part record (may be null), light, alpha, level bits,
    // excellent and ancient bytes, shared bones, hide skin, translate, outline type and render flags.
    void (*RenderPartObject)(OBJECT* object, int model, CharacterPart* part, const float light[3], float alpha,
                             int levelBits, int excellent, int ancient, bool sharedBones, bool hideSkin,
                             bool translate, int outlineType, int renderFlags);
    // The body pass of a part model in its glow colour with the render flags.
    void (*RenderPartBody)(BmdModel* model, OBJECT* object, int modelNumber, float alpha, int flags, float strength,
                           int texture);
};

// Fields left null keep doing nothing.
void SetWorldServices(const WorldServices& services);
// Every field is set.
const WorldServices& GetWorldServices();
