// The common sound table: ambience, steps, weapons, voices and skill sounds every world may play.
#pragma once

// Loads every slot of the table from "Data\Sound\"; a missing file leaves its slot empty.
void OpenSounds();
