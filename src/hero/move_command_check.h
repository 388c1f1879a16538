// The client's own check of a "/MOVE" line: two destinations refused for the hero's equipment.
#pragma once

// True when the line is a move the hero's wings, helper or rings do not allow: the refusal went to the
// system log and the caller consumes the line. False for any other line, which goes on as chat.
bool CheckMoveCommand(const char* line);
