// The world modules' chains for the world passes, each in its hook site's fixed order of asking.
#pragma once

// Puts the answers that the character and effect code still ask through the world hook table into
// it; start-up calls it once.
void RegisterWorldModules();
