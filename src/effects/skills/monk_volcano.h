// The monk class's volcanoes under struck characters with their stones and sparks, and the phoenix shot
// with its flying wind spins.
#pragma once

// Gives the volcano, struck-spark, phoenix-shot and wind-spin types their set-ups and per-tick steps.
void RegisterMonkVolcano();
