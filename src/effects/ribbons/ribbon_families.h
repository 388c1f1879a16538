// The ribbon families the client draws, given their creation values and behaviours once at start-up.
#pragma once

// Fills the ribbon type tables with every family built; run again, it sets the same entries.
void RegisterRibbonFamilies();
