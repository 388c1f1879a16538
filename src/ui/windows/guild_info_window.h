// The guild information window (least form: the guild notice list).
#pragma once
#include <string>
#include <vector>

class CNewUIGuildInfoWindow {
public:
    void ClearGuildNoticeList() { m_NoticeLines.clear(); }

    std::vector<std::string> m_NoticeLines;  // the wrapped notice lines, oldest first
};

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow();
