// The emote words of chat lines: the hero's gesture for the first word group found in a sent line.
#pragma once

// At most one group acts: the hero gestures (while idle) and one action request tells the server.
void PlayChatEmote(const char* line);
