// The small particles laid on the ground (least form: their drawing pass).
#pragma once

// Draws the small particles on the ground; the terrain renderer calls it with depth testing off.
void RenderSmallParticles();
