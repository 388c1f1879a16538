// The character scene windows' calls above their folder (declared in ui/login/upcalls.h): the name
// filter, the creation preview and the game scene's option settings; and the preview's record.
#pragma once

struct CHARACTER;

// The creation window's preview record.
CHARACTER* GetCreationPreview();
// The scale the preview draws a class's figure at (1 for a class it does not know).
float GetPreviewScale(int classNumber);
