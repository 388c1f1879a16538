// Fragments of breaking coffins and gates, and feathers that drift while they spin.
#pragma once

// Gives the feather and fragment types their set-ups and per-tick steps.
void RegisterBreakingDebris();
