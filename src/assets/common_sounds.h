// The common sound table: ambience, steps, weapons, voices and skill sounds every world may play.
#pragma once

class AssetLoadVisitor;

// Loads every slot of the table from "Data\Sound\", with the holiday events' sounds between the
// rows; a missing file leaves its slot empty.
void OpenSounds();
// The table's loads, in order.
void VisitCommonSounds(AssetLoadVisitor& visitor);
