// The calls the core code makes up into the folders above it, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct TextureBinding;

// --- assets/
// What a registry texture id stands for in OpenGL: its name and components, {0, 0} for an id not held.
TextureBinding ResolveRegistryTexture(uint32_t textureId);
// The additive mesh passes held back to be drawn together, drawn now; nothing when none are held.
void DrawHeldMeshPasses();

// --- ui/classic/
// Wraps a text to a pixel width into lines lineSize bytes apart (the first one indent pixels wider);
// answers the lines written.
int WrapTextByWidthA(const char* text, char* lines, int width, int maxLines, int lineSize, int indent);

// --- ui/framework/
// The key-state table: pressed in this tick, and up.
bool IsKeyPressed(int virtualKey);
bool IsKeyUp(int virtualKey);

// --- app/
// The client's shutdown after a fatal error's box: sockets, context, sounds, settings.
void ShutdownAfterFatalError();
