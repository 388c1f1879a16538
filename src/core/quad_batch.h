// Textured 2D quads of one texture held back and drawn in one array draw when any other GL call comes.
#pragma once

// Adds a quad (corners in fan order) drawn with the bound texture. Alpha above 0 colours its corners
// white with that alpha and leaves the current colour white afterwards; otherwise the quad takes
// the current colour.
void BatchQuad2D(const float pos[4][2], const float tex[4][2], float alpha);
// Draws what is held back; any GL call through the table does this first.
void FlushQuadBatch();
