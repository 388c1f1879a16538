// Drawing one character for the frame: shadow, body or worn parts, the weapons in its hands, and the
// light it is drawn in.
#pragma once

struct CHARACTER;
struct OBJECT;

// Highlight: the character is the one under the cursor; passed on as the outline argument.
void RenderCharacter(CHARACTER* character, OBJECT* object, bool highlight);
