// The small particles laid on the ground (least form: their drawing pass).
// No small particle is created until the particle behaviour exists, so there is nothing to draw.
#include "effects/small_particles.h"

void RenderSmallParticles() {}
