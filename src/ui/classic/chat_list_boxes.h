// The running-text boxes of the friend system: a chat room's messages and a letter's body, both wrapped
// to the box width into display lines that are rebuilt from all entries.
#pragma once
#include "ui/classic/list_box_rows.h"

struct WHISPER_TEXT {
    int32_t Marked;
    char Name[11];
    char Text[256];
    int32_t Type;  // 0 to 5 choose the colours; other values keep those set last
    int32_t Value;
};

struct LETTER_TEXT {
    int32_t Marked;
    char Text[1001];
};

class CUISimpleChatListBox : public CUIRowListBox<WHISPER_TEXT> {
public:
    CUISimpleChatListBox();
    ~CUISimpleChatListBox() override = default;
    void RenderFrame() override { RenderClassicFrame(); }
    int RenderRow(int line) override;
    int RowAction(int) override { return 1; }
    void RebuildLines() override;
    virtual void AddText(const char* name, const char* text, int type, int value);
    virtual void AddLines(const char* name, const char* text, int type, int value);
};

class CUILetterTextListBox : public CUIRowListBox<LETTER_TEXT> {
public:
    CUILetterTextListBox();
    ~CUILetterTextListBox() override = default;
    void RenderFrame() override { RenderClassicFrame(); }
    int RenderRow(int line) override;
    int RowAction(int) override { return 1; }
    void RebuildLines() override;
    virtual void AddText(const char* text);
    virtual void AddLines(const char* text);
};
