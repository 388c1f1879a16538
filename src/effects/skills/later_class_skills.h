// The skill effects of the later classes: the ground-crack strike with its stains and cracks, the flame
// blade that follows its caster's swing, the feather rider of a ribbon and the joint-laser starter.
#pragma once

// Gives the later-class skill types their set-ups and per-tick steps.
void RegisterLaterClassSkills();
