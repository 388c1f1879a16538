// The script token reader over a file: one token per call into shared globals (NpcName.txt).
#pragma once
#include <cstdio>

enum ScriptTokenKind {
    TOKEN_NAME = 0,
    TOKEN_NUMBER = 1,
    TOKEN_END = 2,
    TOKEN_OTHER = 60,
};

extern FILE* g_TokenFile;
extern char g_TokenText[256];
extern float g_TokenNumber;
extern int g_LastTokenKind;

int ReadScriptToken();
