// The level-glow colours of part and armour models and the two body renderers that draw with them.
#pragma once

struct OBJECT;
class BmdModel;

// The glow colour of a part model: its kind's factors times alpha × strength. The variant bit picks
// the second colour of the models that have one.
void GetPartGlowColor(int model, float alpha, float strength, float colour[3], bool variant);
// Scales the colour already set by the armour kind of the model (or sets it white for the kinds
// that always glow white).
void GetArmorGlowColor(int model, float alpha, float strength, float colour[3]);
// Gold for the armour pieces of the gold sets, blue for everything else.
void SetSpecialArmorGlow(int model, float colour[3]);

// The armour index (0..511) of an item model of the armour groups 7 to 11, else -1.
int ArmourIndexOfModel(int model);

// Draws the model's meshes in its part glow colour (or white with MESH_TINT in the flags).
void RenderPartBody(BmdModel* model, OBJECT* object, int modelNumber, float alpha, int flags, float strength,
                    int texture);
// The same for armour: the body light already set is scaled by the armour glow, or set to the
// special armour glow with MESH_ENV_LIGHT in the flags.
void RenderArmorBody(BmdModel* model, OBJECT* object, int modelNumber, float alpha, int flags, float strength,
                     int texture);
