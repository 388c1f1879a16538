// The monk class's wind whirls and wind aura, the wolf heads it sheds and the red flare of its buffs.
#pragma once

// Gives the monk wind, wolf-head and red-flare types their set-ups and per-tick steps.
void RegisterMonkWinds();
