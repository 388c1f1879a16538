// Automatic event entry: a closing announcement among the server's notices sends the entry request.
#pragma once

extern bool g_bAutoEnterBloodCastle;
extern bool g_bAutoEnterDevilSquare;

// Runs both entry hooks on a server notice's text.
void RunAutoEntryHooks(const char* text);
