// Ribbon type numbers that code from the data floor up spawns or handles, named after their family.
#pragma once

constexpr int RIBBON_FLARE = 32131;  // flare spirals, columns, sparks and curves
constexpr int RIBBON_FLARE02 = 32132;  // orbiting bands, homing flares and flyers
constexpr int RIBBON_THUNDER_JOINT = 32134;  // lightning walked toward its aim
constexpr int RIBBON_THUNDER_BOLT = 32135;  // a jagged bolt rebuilt every tick
constexpr int RIBBON_MOTION_BLUR = 32215;  // weapon sweeps, surges and the riding band
constexpr int RIBBON_SPIRIT_JOINT = 32220;  // homing spirits, sparks, flames and whirls
constexpr int RIBBON_SPARK01 = 32222;  // spark streaks
constexpr int RIBBON_LASER_JOINT = 32223;  // skeleton trails, homing bolts and missiles
constexpr int RIBBON_ENERGY_JOINT = 32224;  // homing bolts, shrinking orbits and glows
constexpr int RIBBON_FLARE_BLUE = 32229;  // the blue flare ribbons
constexpr int RIBBON_NSKILL = 32230;  // straight and curling bands, and rings around a bone
constexpr int RIBBON_FLASHING = 32236;  // falling strokes, a band on a target, bouncing sparks
constexpr int RIBBON_GHOST_MARK = 32375;  // the ghost trail
