// Preparing and drawing the model of an OBJECT (least form: the common path of every placed model).
#pragma once

struct OBJECT;

// Sets the model's light, scale, action, position and bones for the object; false (nothing to
// draw) when the object is nearly transparent.
bool PrepareObjectModel(OBJECT* object, bool flag, int a, int b);
// Draws the prepared model; a hidden mesh of -2 draws nothing of the body.
void RenderObjectMeshes(OBJECT* object, bool flag, int a, int b);
