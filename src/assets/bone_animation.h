// The shared working buffers of bone animation and vertex transformation (one model at a time).
#pragma once
#include "assets/bmd_model.h"

extern float g_SharedBoneMatrices[MAX_BONES][3][4];
extern float g_ParentMatrix[3][4];
extern float g_BoneQuaternions[MAX_BONES][4];
extern float g_TransformedVertices[MAX_MESHES][MAX_VERTICES][3];
extern float g_TransformedNormals[MAX_MESHES][MAX_VERTICES][3];
extern float g_VertexIntensity[MAX_MESHES][MAX_VERTICES];
extern float g_VertexScale;
// Whoever writes g_TransformedVertices other than TransformVertices, or changes a loaded mesh's
// vertices, calls this: TransformVertices no longer takes the positions it last worked out as current.
void ForgetTransformedPositions();
// Changes whenever g_TransformedVertices may have changed: what is worked out from it may be kept while
// this stays the same.
unsigned TransformedPositionsGeneration();

// The light direction of per-vertex lighting (not normalised, so intensities above 1 occur).
constexpr float VERTEX_LIGHT_DIRECTION[3] = {1.3f, 0.0f, 2.0f};
