// The glows, particles, effects and ribbons that some item models carry on their own bones, drawn anew
// after each draw of the worn part; the emitter shorthands the per-model recipes share.
#pragma once

struct CHARACTER;
struct OBJECT;
class BmdModel;

// Sprite and particle textures of the recipes.
enum PartEffectTexture {
    kTexFlare01 = 32002,
    kTexImpack03 = 32003,
    kTexImpack01 = 32005,
    kTexSpark02 = 32048,
    kTexSpark03 = 32049,
    kTexShiny02 = 32114,
    kTexShiny03 = 32115,
    kTexShiny05 = 32119,
    kTexFlare = 32131,
    kTexMagicGround1 = 32140,
    kTexSpark01 = 32222,
    kTexJointLaser = 32223,
    kTexFlareBlue = 32229,
    kTexFlareRed = 32231,
    kTexClud64 = 32260,
    kTexShockWave = 32278,
    kTexWaterfall2 = 32287,
    kTexWaterfall4 = 32289,
    kTexFirehik02 = 32369,
    kTexPinLights = 32374,
    kTexLightmarksSmall = 32378,
    kTexLightningMega = 32387,  // 32387..32389
    kTexFirehik01 = 32390,
    kTexFirehik03 = 32391,
    kTexLightmarks = 32400,
    kTexPinStar = 32495,
};

// One draw of a part's effects: the wearer, the part's shared object and model, and the flicker of
// this draw. The part's bones are the shared bone matrices that its drawing has just computed.
struct PartEffectDraw {
    CHARACTER* c;
    OBJECT* co;      // the wearer's own object
    OBJECT* po;      // the part object of the model
    BmdModel* m;     // the part's model, placed
    float L;         // the flicker, 0.35..0.495
    OBJECT* owner;   // owner of the sprites: the wearer, or the part object for part-owned recipes

    // The local point carried by bone K of the part; false for a bone the model lacks.
    bool Point(int bone, const float offset[3], float out[3]) const;
    bool Point(int bone, float out[3]) const;
    bool Point(int bone, float x, float y, float z, float out[3]) const;

    void Sprite(int texture, const float at[3], float scale, const float rgb[3], float rotation = 0.0f) const;
    // A sprite at bone K, and at bone K + (x, y, z).
    void BoneSprite(int texture, int bone, float scale, const float rgb[3], float rotation = 0.0f) const;
    void BoneSprite(int texture, int bone, float x, float y, float z, float scale, const float rgb[3],
                    float rotation = 0.0f) const;
    // A sprite at every bone from first to last.
    void BoneSprites(int texture, int first, int last, float scale, const float rgb[3]) const;
    // A particle with the wearer's angle and no owner unless given.
    void Particle(int type, int subType, const float at[3], float scale, const float rgb[3],
                  const float* angle = nullptr, OBJECT* particleOwner = nullptr) const;
    void Effect(int type, int subType, const float at[3], float scale, const float rgb[3],
                OBJECT* effectOwner = nullptr) const;
    // Writes the point into the wearer's bone point (entry 0 for kind 17, 1 for kind 47) and starts a
    // ribbon that follows it.
    void AnchorRibbon(int kind, float width, const float at[3]) const;
    // Four sparks, each a short ribbon and a particle thrown upwards.
    void SparkBurst(const float at[3]) const;
    // Lightning plays in action 144 outside world 10, on about half the frames, unless world 39's
    // event has not begun.
    bool Lightning() const;
};

// The shorthands of the recipes: a fresh draw of rand() % n, a pulse of the frame time, the slow
// spin of the rotating glows in degrees, and a fire glow with a glint at one chance in three.
namespace partfx {
float Rnd(int n);
float Sin(float k);
float Spin();
void FireGlint(const PartEffectDraw& d, const float at[3]);
}  // namespace partfx

using PartEffectRecipe = void (*)(const PartEffectDraw& d);

struct PartEffectEntry {
    int model;
    PartEffectRecipe recipe;
    bool partOwned;  // the sprites belong to the part object
};

// The recipes by model, one table a range of groups.
extern const PartEffectEntry kPartEffectsGroups0To3[];
extern const int kPartEffectsGroups0To3Count;
extern const PartEffectEntry kPartEffectsGroups4To6[];
extern const int kPartEffectsGroups4To6Count;

// The recipe of the model, null for a model without effects.
const PartEffectEntry* FindPartItemEffects(int model);

// Runs the model's recipe for one draw of a part: nothing for a model without one.
void RenderPartItemEffects(CHARACTER* character, OBJECT* partObject, int model, float flicker);

// State shared by every wearer of model 1162: the drip's counter and bone.
struct DripState {
    float counter;
    int bone;
};
DripState& PartDripState();
