// The camera globals, the 3D and 2D projections, and projecting between screen and world.
#pragma once
#include "core/math_3d.h"

extern vec3_t g_vCameraPosition;
extern vec3_t g_vCameraAngle;  // degrees about x, y, z
extern bool g_bCameraTopView;  // the set-up skips the rotation about x
extern float g_fCameraFOV;
extern float g_fCameraViewNear;
extern float g_fCameraViewFar;
extern float g_fFogDensity;
extern mat34_t g_mCameraMatrix;  // world to eye, read back after each set-up
extern vec3_t g_vCameraEye;      // start of every picking ray
// The scene camera's distance, which the ground view area follows.
extern int16_t g_iCameraDistanceLevel;  // 0..5
extern float g_fCameraZoom;             // -12..12
extern float g_fCameraDistance;         // the eased camera distance
extern float g_fCameraDistanceTarget;   // the distance the level asks for

// Window pixels, top measured from the top edge.
void SetViewport(int left, int top, int width, int height);
void SetPerspective(float fov, float aspect, float zNear, float zFar);
void GetModelViewMatrix(mat34_t out);

// The 3D view of a rectangle in the virtual 640 x 480 space.
void SetupCamera3D(unsigned x, unsigned y, unsigned width, unsigned height);
void EndCamera3D();
// Camera without rotation, for windows that draw 3D content.
void SetCameraTransform();
void PushIdentityMatrix();
void PopMatrix();

// Window pixels with the origin at the bottom-left, no depth test.
void Begin2DMode();
void End2DMode();

// World point on the view ray through a virtual screen point, at the far distance or at 2000.
void ScreenToWorldRay(int x, int y, vec3_t out, bool farPlane);
// Virtual screen point of a world position.
void ProjectPosition(const vec3_t position, int* outX, int* outY);
// Window column and bottom-based row of a world position; returns its eye-space depth (negative in front).
float ProjectToWindow(const vec3_t position, int* windowX, int* windowY);
// Inside the viewport and not behind what the depth buffer holds there.
bool TestDepthVisibility(const vec3_t position);
