// Where the text renderer puts each text, told to one observer: a layout check sees every text a window writes.
#pragma once

// A drawn text in virtual units: its drawn box and the width it would take uncut.
struct TextPlacement {
    const char* text;
    float left, top, width, height;
    float fullWidth;
};

using TextPlacementObserver = void (*)(const TextPlacement& placed);

// The one observer (none at start); answers the one it replaces.
TextPlacementObserver SetTextPlacementObserver(TextPlacementObserver observer);
// Called by the renderer for each text it draws; nothing without an observer.
void NotifyTextPlaced(const TextPlacement& placed);
