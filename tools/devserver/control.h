// The dev server's operator control: command lines written to a FIFO while it serves (for testing what
// the dev server cannot bring about by itself, such as a revival).
#pragma once
#include <string>

// Makes the FIFO when it is missing and opens it without waiting for a writer; false when that failed.
bool OpenDevControl(const std::string& path);
void CloseDevControl();
// Runs every whole line written since the last call.
void PollDevControl();
// One command line: "revive <character name>", "notice <text>" for every player in the world (the
// middle of the screen), "strikes off" / "strikes on" for the monsters' blows, "act TYPE ACTION" for an
// action the monsters of a type play, or "clock +MS" to move a held events' clock on (up to a day); false
// (and logged) for anything else.
bool RunDevControlLine(const std::string& line);
