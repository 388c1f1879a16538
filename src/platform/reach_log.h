// The first reach of each handler, window, world and effect, particle and ribbon type, appended to the
// file VASK_REACH_LOG names.
#pragma once

namespace platform {

// True when VASK_REACH_LOG names a file (read once); every other call is then a no-op.
bool ReachLogOn();
// Appends "<kind> <a> <b>" the first time this process reaches (kind, a, b); kinds are short fixed
// words ("game", "chat", "window", "world", "effect", "particle", "ribbon"), a and b small numbers (-1
// where there is none); "unloaded" is a texture id drawn with no picture.
void NoteReach(const char* kind, int a, int b = -1);
// Appends "unopened <name>" to the file VASK_UNOPENED_LOG names (when it names one) the first time this
// process fails to open the game file `gameName` for reading (slashes for backslashes), so a run can
// name every file the sample set lacks.
void NoteUnopenedFile(const char* gameName);

}  // namespace platform
