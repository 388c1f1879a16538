// Ground circles and rings: magic circles, level-up circles, guild rings and cloudy patches on the ground.
#pragma once

// Gives the ground circle and ring types their set-ups and per-tick steps.
void RegisterGroundCircles();
