// Preparing and drawing models on behalf of an OBJECT: the preparation of placed models, the
// mouse-over outline, and the one entry point of every part, body and item model.
#pragma once
#include "characters/passes/object_mesh_passes.h"

struct OBJECT;
struct CharacterPart;
class BmdModel;

// Sets the model of the object's type up for its mesh passes: light, scale, action, position and
// bones, then the outline of the outline type and the vertex transform into world space. False
// (nothing to draw) when the object is nearly transparent. The bones go to the object's own matrices
// and the shared ones: with translate they stay in model space and the vertex transform places the
// vertices, without it they carry the body scale and origin (bone points are world points). The
// extra value belongs to the mesh passes.
bool PrepareObjectModel(OBJECT* object, bool translate, int outlineType, int extra);
// Light, scale, action, position and bones only; the part draws that follow transform the vertices.
bool PrepareObjectModelSimple(OBJECT* object, bool translate, bool highlight);

// Draws the model flat in its body light, inflated by scale (an object with buff 18 gets none).
void RenderObjectOutline(BmdModel* model, OBJECT* object, int flags, bool translate, float scale);

// Draws a part, body or item model on the object: model 8317 by its level's look, the outline of
// the outline type (1 mouse-over, 2 and 3 inflated by 1.2 and 1.4), the vertex transform by the
// shared or the object's bones, the hanging cloth of the part record (may be null), then the part
// body passes. Nothing for an alpha of 0.01 or less.
void RenderPartObject(OBJECT* object, int model, CharacterPart* part, const float light[3], float alpha,
                      int levelBits, int excellent, int ancient, bool sharedBones, bool hideSkin, bool translate,
                      int outlineType, int flags);
