// The start-up loader of the client's basic data: interface sounds and the data tables, in order.
#pragma once

// Loads, drawing the title gauge (RenderTitleProgress, above assets) between its stages (steps 0 to 10
// of 11). No result is checked: a table loader that fails reports it and closes the main window, and
// the sequence goes on.
void OpenBasicData(void* dc);

class AssetLoadVisitor;
// The loads of the two start-up texture blocks with the duel sounds, and of the interface sounds.
void VisitStartupTextures(AssetLoadVisitor& visitor);
void VisitInterfaceSounds(AssetLoadVisitor& visitor);
