// Fire effects: lasting fires, burning ground and rings of fire, flame streams and falling fire balls.
#pragma once

// Gives the fire, flame stream and falling fire types their set-ups and per-tick steps.
void RegisterFireEffects();
