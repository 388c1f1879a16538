// Warp portals on world objects, the temple event's relic, shield and roof on their carriers, and the
// stones that fall from the ceiling or shatter on the ground of event worlds.
#pragma once

// Gives the portal, relic and falling-stone types their set-ups and per-tick steps.
void RegisterWarpRelics();
