// The character renderer that the world passes still reach through a table: object models and parts.
#pragma once

struct OBJECT;
struct CharacterPart;

// The rest of what the world calls above it is called by name (world/upcalls.h); these stay a table
// because the character, effect and program tests put recorders in their place. Start-up registers
// the real functions; a service nobody registered draws nothing.
struct WorldServices {
    // The shared object renderer: prepare answers false when there is nothing to draw.
    bool (*PrepareObjectModel)(OBJECT* object, bool flag, int a, int b);
    void (*RenderObjectMeshes)(OBJECT* object, bool flag, int a, int b);
    // Draws a part or item model on an object: part record (may be null), light, alpha, level bits,
    // excellent and ancient bytes, shared bones, hide skin, translate, outline type and render flags.
    void (*RenderPartObject)(OBJECT* object, int model, CharacterPart* part, const float light[3], float alpha,
                             int levelBits, int excellent, int ancient, bool sharedBones, bool hideSkin,
                             bool translate, int outlineType, int renderFlags);
};

// Fields left null keep drawing nothing.
void SetWorldServices(const WorldServices& services);
// Every field is set.
const WorldServices& GetWorldServices();
