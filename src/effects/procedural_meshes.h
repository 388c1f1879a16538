// Procedural shapes drawn in immediate mode: cones, a screen band, a sphere, a spark box, a fade plane, a far ring.
#pragma once

// A truncated cone of 12 segments around the centre; angle 0 points along +y.
void RenderCylinderRibbon(int texture, const float centre[3], float bottomRadius, float topRadius, float height,
                          float startAngle, float topGrey, float vOffset);
// A turning cylinder drawn flat in window pixels (y of the point counted from the top).
void RenderScreenCylinderBand(int texture, const float point[3], float innerRadius, float outerRadius, float height,
                              float startAngle, float vOffset, float outerV);
// A sphere of 9 rows and 18 columns resting on the base point, shaded toward -y.
void RenderTexturedSphere(int texture, const float base[3], float radius, const float light[3], float startAngle,
                          float vOffset);
// An additive open box lit by the spark texture, pulsing with the frame time.
void RenderSparkCage(int texture, const float position[3], float angle);
// A large plane fading out toward -y (flat) or toward the bottom (upright).
void RenderFadePlane(const float point[3], int upright, float height, float uOffset, float vOffset);
// A ring wall of 20 segments around the camera at half its far distance.
void RenderFarRing();
