// Guild marks: the 16-colour palette written into the guild-mark texture, the framed castle flag, the
// colour swatches of the mark editor.
#pragma once
#include <cstdint>

constexpr int GUILD_MARK_TEXTURE = 31766;  // 8 x 8, "Interface\guild.tga"
constexpr int GUILD_FLAG_TEXTURE = 31196;  // the castle flag, "Object31\Flag.tga"

// The R, G, B, A bytes of a palette index (0 to 15); index 0 is clear when transparent, else half dark.
void GetGuildMarkColor(int index, bool transparent, uint8_t out[4]);
// Writes the mark of that guild-cache slot into the guild-mark texture and uploads it.
void CreateGuildMarkTexture(int guildIndex, bool transparent);
// The same from 64 palette indices of the caller's own.
void CreateGuildMarkTextureFromCells(const uint8_t* cells, bool transparent);
// The 32 bytes of a mark on the wire to its 64 palette indices: two nibbles a byte, the high one first.
void UnpackGuildMark(const uint8_t packed[32], uint8_t cells[64]);
// Paints the 64 palette indices, each as a 4 x 4 block, in the middle of the texture inside a graded
// frame; a null mark leaves the texture as it is.
void CreateGuildMarkTextureFromData(int texture, const uint8_t* mark, bool transparent);
// One palette colour as a framed swatch in interface space; index 0 shows black with a grey X.
void RenderGuildMarkColorBox(float x, float y, int width, int height, int index);
