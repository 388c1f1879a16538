// Crossbow bolts, arrows with flare trails, the piercing whirl that rides on them and the tusk bolt.
#pragma once

// Gives the bolt, flare-arrow, whirl, monster-missile and tusk-bolt types their set-ups and steps.
void RegisterBoltEffects();
