// The one-shot bursts fired at a point: spark explosions, fire sprays, rings of bursts.
#pragma once

struct OBJECT;

// Sparks coloured by the kind (0..6; 5 makes none, 4 only five) at the point raised by 80, and with
// flash one or two flash particles.
void SpawnExplosion(const float point[3], bool flash, int kind);
// Twenty sparks and a flash at the point raised by 30.
void SpawnSparkExplosion(const float point[3], bool bigFlash, float extraScale);
// Up to two fire points near the point with a glow, three stones and sparks at the last.
void SpawnFireSparks(const float point[3], int kind, float scale);
// Eight explosions with stones on a circle of 240 (kinds 2, 3, 5) or 220 around the point.
void SpawnRingOfBursts(const float point[3], int kind);
// A thrown effect that has come back within 100 of its owner ends, some with a burst.
void ExplodeEffectNearOwner(OBJECT* effect);
