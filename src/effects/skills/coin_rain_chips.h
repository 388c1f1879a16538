// The umbrella event's coin rain and its ring controller, slime chips, the shield of a buff and the
// wolf's heads that burst from a monk.
#pragma once

// Gives these types their set-ups and per-tick steps.
void RegisterCoinRainAndChips();
