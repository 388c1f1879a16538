// The world modules' chains for the world passes, each in its hook site's fixed order of asking.
#pragma once

// Puts them into the world hook table; start-up calls it once.
void RegisterWorldModules();
