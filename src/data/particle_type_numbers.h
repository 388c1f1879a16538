// Particle type numbers that code from the data floor up spawns or handles, named after the picture each draws.
#pragma once

constexpr int PARTICLE_FLARE01 = 32002;  // flare01.jpg
constexpr int PARTICLE_SPARK02 = 32048;  // Spark02.jpg
constexpr int PARTICLE_SPARK03 = 32049;  // Spark03.jpg, the multi-purpose spark
constexpr int PARTICLE_THUNDER01 = 32054;  // Thunder01.jpg
constexpr int PARTICLE_FIRE01 = 32071;  // Fire01.jpg
constexpr int PARTICLE_FIRE02 = 32072;  // Fire02.jpg
constexpr int PARTICLE_FIRE03 = 32073;  // Fire03.jpg
constexpr int PARTICLE_FIRE05 = 32074;  // Fire05.jpg
constexpr int PARTICLE_FLAME01 = 32077;  // Flame01.jpg
constexpr int PARTICLE_EXPLOTION01 = 32095;  // Explotion01.jpg
constexpr int PARTICLE_SMOKE01 = 32101;  // smoke01.jpg: smoke, haze and glow puffs
constexpr int PARTICLE_SMOKE02 = 32102;  // smoke02.tga
constexpr int PARTICLE_SHINY01 = 32113;  // Shiny01.jpg: glints
constexpr int PARTICLE_SHINY03 = 32115;  // Shiny03.jpg
constexpr int PARTICLE_RING = 32117;  // ring.jpg
constexpr int PARTICLE_SHINY05 = 32119;  // shiny05.jpg: flared glints
constexpr int PARTICLE_FLARE = 32131;  // Flare.jpg
constexpr int PARTICLE_DROP01 = 32214;  // drop01.jpg: water drops
constexpr int PARTICLE_FLARE_BLUE = 32229;  // flareBlue.jpg
constexpr int PARTICLE_FI02 = 32264;  // fi02.tga: the second fire puff
constexpr int PARTICLE_POUNDING_BALL = 32265;  // PoundingBall.jpg
constexpr int PARTICLE_FANTA_F = 32282;  // fantaF.jpg: streaks
constexpr int PARTICLE_LIGHT_MOTE = 32292;  // chasellight.jpg: rising light motes
constexpr int PARTICLE_EXPLOTION01_MONO = 32356;  // explotion01mono.jpg
constexpr int PARTICLE_FIRE_RED = 32368;  // firered.jpg: the red fire column
