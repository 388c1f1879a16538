// The effect-type families the client shows, given their set-ups and per-tick steps once at start-up.
#pragma once

// Registers the bodies of every family built; run again, it sets the same entries.
void RegisterEffectFamilies();
