// Mesh rendering: the render flags every renderer passes, and the per-mesh drawing working storage.
#pragma once
#include "assets/bmd_model.h"
#include "assets/effect_textures.h"

constexpr int MESH_FLAT_COLOR = 0x1;
constexpr int MESH_TEXTURED = 0x2;
constexpr int MESH_ENV_CHROME01 = 0x4;
constexpr int MESH_ENV_SHINY01 = 0x8;
constexpr int MESH_TINT = 0x10;
constexpr int MESH_FLAT_SHADOW = 0x20;
constexpr int MESH_ADDITIVE = 0x40;
constexpr int MESH_SUBTRACT = 0x80;
constexpr int MESH_ENV_RIPPLE = 0x200;
constexpr int MESH_WAVE = 0x400;
constexpr int MESH_ENV_LIGHT = 0x800;
constexpr int MESH_ENV_SWIRL = 0x1000;
constexpr int MESH_NO_DEPTH_TEST = 0x2000;
constexpr int MESH_ENV_SWIRL_STRONG = 0x4000;
constexpr int MESH_ENV_MODULATE = 0x8000;
constexpr int MESH_ENV_PULSE = 0x10000;
constexpr int MESH_ENV_DRIFT = 0x20000;
constexpr int MESH_CULL = 0x40000;

constexpr int MESH_ENV_FAMILY = MESH_ENV_CHROME01 | MESH_ENV_SHINY01 | MESH_ENV_RIPPLE | MESH_ENV_LIGHT |
                                MESH_ENV_SWIRL | MESH_ENV_SWIRL_STRONG | MESH_ENV_MODULATE | MESH_ENV_PULSE |
                                MESH_ENV_DRIFT;

extern float g_EnvTexCoords[MAX_VERTICES][2];

// Between these the additive passes of the meshes drawn over depth-tested bodies are held back and
// drawn at the end, one draw a picture (the character pass opens it); a blend that shows what lies under
// it draws them first (core/render_state.h), so the picture is the one drawn in order.
void BeginHeldMeshPasses();
void EndHeldMeshPasses();

void PushModelMatrix();
void PopModelMatrix();
