// The character scene windows' calls above their folder: the name filter, entering the game, the
// creation preview and the game scene's option settings.
#pragma once

struct CHARACTER;

void RegisterCharSceneServices();
// The creation window's preview record.
CHARACTER* GetCreationPreview();
// The scale the preview draws a class's figure at (1 for a class it does not know).
float GetPreviewScale(int classNumber);
