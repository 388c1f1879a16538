// Effect type numbers that code from the data floor up spawns, removes or handles, named as the family that
// gives each its bodies names it.
#pragma once

constexpr int EFFECT_FLARE01 = 32002;  // decoration flares
constexpr int EFFECT_LAUNCHER = 32039;  // launches a motion-blur sweep
constexpr int EFFECT_SPARK_COLUMN = 32049;
constexpr int EFFECT_SPARKLE = 32050;
constexpr int EFFECT_BURNING_GROUND = 32077;
constexpr int EFFECT_FLAME_STREAM = 32089;  // the blue one of the three flame streams
constexpr int EFFECT_RING = 32117;  // the rising ring
constexpr int EFFECT_GLITTER = 32119;
constexpr int EFFECT_FLARE = 32131;
constexpr int EFFECT_STRIKE = 32134;
constexpr int EFFECT_MAGIC_GROUND1 = 32140;
constexpr int EFFECT_MAGIC_GROUND2 = 32141;
constexpr int EFFECT_MAGIC_CIRCLE1 = 32142;  // the bodies of 32141 under the circle picture
constexpr int EFFECT_GUILD_RING = 32143;
constexpr int EFFECT_ENEMY_RING = 32144;  // the guild ring of the other side
constexpr int EFFECT_CLOUD_PATCH = 32146;
constexpr int EFFECT_FIREWORK_LAUNCHER = 32212;
constexpr int EFFECT_FALLING_BLADE = 32215;
constexpr int EFFECT_SPARK_BALL = 32217;
constexpr int EFFECT_SKULLS = 32226;
constexpr int EFFECT_NSKILL = 32230;  // lays the skill-band ribbons
constexpr int EFFECT_CRATER = 32240;
constexpr int EFFECT_ENERGY = 32271;
constexpr int EFFECT_SHOCK_WAVE = 32278;
constexpr int EFFECT_HIT_RING = 32279;
constexpr int EFFECT_HALO = 32291;
constexpr int EFFECT_RED_FIRE = 32368;
constexpr int EFFECT_FIRE_PIECES = 32369;
constexpr int EFFECT_FIRE_CIRCLE = 32393;
constexpr int EFFECT_PIN_LIGHTS = 32374;
constexpr int EFFECT_GLOW = 32377;  // the renewing glow
constexpr int EFFECT_LIGHT_MARKS = 32378;
constexpr int EFFECT_SHRINKING_PIN = 32379;
constexpr int EFFECT_PULSING_PIN = 32380;
constexpr int EFFECT_TWILIGHT_RING = 32402;
constexpr int EFFECT_FIREWORK_SPRAY = 32404;
constexpr int EFFECT_FIREWORK_BURST = 32405;
constexpr int EFFECT_RED_FLARE = 32429;
constexpr int EFFECT_GRADATION_RING = 32431;
