// Texture effects that throw sparks, glitter and lightning: skill ribbon launchers, spark columns,
// sparkles and glitter on characters, thunderbolts, flashes, rings, flares and strikes from the sky.
#pragma once

// Gives the spark, glitter, flare and lightning types their set-ups and per-tick steps.
void RegisterSparkEffects();
