// The names over the Korvath entrance portals: queued by the logic ticks, drawn and dropped by the
// next 2D pass.
#pragma once

constexpr int PORTAL_LABEL_SIZE = 64;  // the text and its terminator

namespace KorvathWorld {
// Copies the text (at most 63 bytes) and the point; the label is drawn once.
void QueuePortalLabel(const char* text, const float position[3]);
// Draws every queued label 370 units above its point and empties the queue; a label whose screen
// point lies off the top or left edge is dropped undrawn.
void RenderPortalLabels();
// Labels waiting for the next 2D pass.
int CountQueuedPortalLabels();
}  // namespace KorvathWorld
