// Small 2D pieces shared by the overlay and the windows: a gauge bar, a framed text and the chat block gauge.
#pragma once

// A gauge whose inner track is width x height, filled fill units from the left; red picks the red
// scheme, clamp keeps it inside x 0..639 and y 0..432 (one unit further in than needed). Ends with
// blending off.
void RenderGaugeBar(float x, float y, float width, float height, float fill, bool red, bool clamp);
// The text left-aligned at (x, y) on a dark box with a one-unit black frame; the blend state is left
// as it was found (states 0 and 6 end with blending off).
void RenderFramedText(int x, int y, const char* text);
// While chat input is blocked: "Macro Time" and its gauge, centred over the free screen width.
void RenderMacroTime();
// A classic window's input line (of the ten chat input lines) at (x, y). The edit boxes draw their own
// text, so this draws only without them: the line (masked ones as stars) and, for the line being
// edited, the composition window just after it.
void RenderChatInputLine(int x, int y, int line);
