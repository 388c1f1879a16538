// Meteors, fire balls, ice crystals and shells, poison clouds and the gate model.
#pragma once

// Gives the meteor, fire ball, ice, poison cloud and gate types their set-ups and per-tick steps.
void RegisterMeteorEffects();
