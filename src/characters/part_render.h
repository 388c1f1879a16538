// Preparing and drawing the model of an OBJECT (least form: the common path of every placed model, a
// part or item model drawn on an object, and the plain body of a worn part).
#pragma once

struct OBJECT;

// Sets the model's light, scale, action, position and bones for the object; false (nothing to
// draw) when the object is nearly transparent. The bones, kept without the object's placement, go
// to the object's own matrices and to the shared ones.
bool PrepareObjectModel(OBJECT* object, bool flag, int a, int b);
// The same for a character's skeleton, without the terrain light (the parts bring their own).
bool PrepareObjectModelSimple(OBJECT* object, bool flag, bool highlight);
// Draws the prepared model; a hidden mesh of -2 draws nothing of the body.
void RenderObjectMeshes(OBJECT* object, bool flag, int a, int b);

// Draws a part or item model on the object from the bones in the shared bone matrices (animated
// without placement): the model's light, the object's scale and position, its blend and hidden
// meshes. Nothing for an alpha of 0.01 or less; while the object's ShadowPass is set, the model's
// shadow instead. Model 8317 is drawn as its look of level 0 or 2.
void RenderPartObject(OBJECT* object, int model, const float light[3], float alpha, int levelWord, int excellent,
                      int setOption, int renderFlags);
// Draws a worn part's body from the vertices already transformed for it, in the light and alpha
// given (least form: no level glow or option shine yet).
void RenderPartObjectBody(OBJECT* object, int model, const float light[3], float alpha, int levelWord, int option,
                          int renderFlags);
