// The view volume of the frame, its visible tile rectangle and the ground view area.
#pragma once

extern float g_FrustumPoints[5][3];
extern float g_FrustumNormals[5][3];
extern float g_FrustumDistances[5];
extern int g_ViewStartX;
extern int g_ViewStartY;
extern int g_ViewEndX;
extern int g_ViewEndY;
extern float g_GroundViewX[4];
extern float g_GroundViewY[4];
extern int g_GroundViewLevel;

void CreateViewFrustum(float aspect, const float centre[3]);
void CreateViewFrustum2D(const float centre[3]);
bool IsInViewFrustum(const float p[3], float radius);
bool IsInViewFrustum2D(float x, float y, float margin);
bool IsInSiegeCameraArea(const float p[3]);

// The part of CreateViewFrustum after the camera's rotation is known: the five points from the
// eye-space pyramid through the rotation `view` (3 x 4, row-major), the tile rectangle and planes.
void BuildViewFrustum(float aspect, const float view[3][4]);
