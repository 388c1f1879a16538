// The capes of one character pass: taken where each is drawn, stepped side by side on the worker
// threads at the end of the pass, then drawn in the order taken with the render switches each met.
#pragma once

struct CHARACTER;
struct OBJECT;

// Opens the batch (the character pass, before its first character).
void BeginClothBatch();
bool IsClothBatchOpen();
// What RenderObjectCloth does for the object's pieces, held until the flush: their step inputs and
// random values are taken now, in the order RenderObjectCloth would have taken them.
void QueueObjectCloth(CHARACTER* character, OBJECT* object, const float* colour, unsigned skipPieces, float step);
// Steps every held piece, draws them in order and closes the batch; a torn piece deletes its owner's
// cloth as RenderObjectCloth does, and the owner's later pieces are neither drawn nor kept.
void FlushClothBatch();
