// Text helpers of the classic controls (least form: the word wrap by pixel width).
#pragma once

// Breaks a text into lines that fit a width (virtual units) in the text renderer's font, at blanks
// where it can, into maxLines buffers of lineSize bytes each; the first line is indent pixels
// narrower. Answers the lines written; 0 for a null text or a negative indent.
int WrapTextByWidth(const char* text, char* lines, int width, int maxLines, int lineSize, int indent);
int WrapTextByWidthA(const char* text, char* lines, int width, int maxLines, int lineSize, int indent);
