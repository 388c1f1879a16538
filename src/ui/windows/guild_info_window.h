// The guild information window (least form: the guild notice list).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <cstdint>
#include <string>
#include <vector>

class CNewUIGuildInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 6; }
    float GetLayerDepth() override { return 4.5f; }
    void ClearGuildNoticeList() { m_NoticeLines.clear(); }

    std::vector<std::string> m_NoticeLines;  // the wrapped notice lines, oldest first
};

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow();

// The number of entries of the guild member list; -1 while there is none.
extern int32_t g_GuildMemberCount;
