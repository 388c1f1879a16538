// The slide-help manager: the hint file, the hint by hero level, the timer step and the two tickers'
// queueing, update and drawing order.
#include "ui/classic/slide_help.h"

#include <iterator>
#include <vector>

#include "core/packet_reader.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/table_file.h"
#include "platform/timers.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/upcalls.h"

// Hands out help hints by hero level and shares the drawing between a hint ticker and a notice
// ticker. LoadSlideHelp has to run before Init if the file's interval is to drive the timer, since
// Init reads it once. OnTimer draws a random hint and queues it through AddSlideText, where the
// type picks the ticker. Update then pops queued texts, and Render arranges the two tickers by
// checking whether one is idle or still faded in.
CSlideHelpMgr::~CSlideHelpMgr() { Clear(); }

void CSlideHelpMgr::Clear() {
    for (int b = 0; b < SLIDE_BRACKETS; ++b) {
        m_iThresholds[b] = m_iHintCounts[b] = 0;
        m_Hints[b].clear();
    }
}

bool CSlideHelpMgr::ReadSlideHelp(const uint8_t* data, size_t size) {
    if (!data || size != SLIDE_FILE_SIZE) return false;
    Clear();
    PacketReader r(data, size);
    m_dwHintInterval = r.Dword();
    m_fHelpSpeed = r.Float();
    for (int b = 0; b < SLIDE_BRACKETS; ++b) {
        // Each bracket has a fixed size whatever its count, so the reader jumps to its start: 8 +
        // 8200 = 8208 for bracket 1. Reading straight on after a short bracket would take unused
        // text slots for the next threshold.
        r.Seek(8 + SLIDE_BRACKET_SIZE * static_cast<size_t>(b));
        m_iThresholds[b] = r.Int();
        m_iHintCounts[b] = r.Int();
        int count = m_iHintCounts[b];
        if (count > SLIDE_HINTS_PER_BRACKET) count = SLIDE_HINTS_PER_BRACKET;
        for (int j = 0; j < count; ++j) {
            char text[SLIDE_HINT_TEXT_SIZE];
            r.Text(text, sizeof text, SLIDE_HINT_TEXT_SIZE);
            m_Hints[b].emplace_back(text);
        }
    }
    return !r.Overrun();
}

void CSlideHelpMgr::LoadSlideHelp(const char* path) {
    for (const auto& hints : m_Hints)
        if (!hints.empty()) {
            Clear();
            break;
        }
    std::vector<uint8_t> file;
    if (!ReadTableFile(path, file)) return;
    Xor3ByteKey(file.data(), static_cast<int>(file.size()));
    if (!ReadSlideHelp(file.data(), file.size())) ReportTableFileFailure(TABLE_FILE_CORRUPTED, path);
}

const char* CSlideHelpMgr::GetHelpText(int level) const {
    for (int i = 0; i < SLIDE_BRACKETS; ++i) {
        // Thresholds are upper bounds taken in file order: with 50 and 100, level 60 skips the
        // first and uses the second. The first match decides, even when it has no hints.
        if (m_iThresholds[i] < level) continue;
        if (m_iHintCounts[i] <= 0) return nullptr;
        const int r = Random() % m_iHintCounts[i];
        // The stored count is not capped, but the list is: a count of 40 holds 32 texts, and a
        // draw of 32 to 39 gives no hint.
        if (r >= static_cast<int>(m_Hints[i].size())) return nullptr;
        auto it = m_Hints[i].begin();
        std::advance(it, r);
        return it->c_str();
    }
    return nullptr;
}

void CSlideHelpMgr::Init() {
    m_HelpTicker.SetUp(0, 0);
    m_NoticeTicker.SetUp(1, 0);
    m_HelpTicker.SetPosition(0, 0);
    m_NoticeTicker.SetPosition(0, 0);
    platform::SetTimer(SLIDE_HELP_TIMER_ID, m_dwHintInterval * 1000u);
    OnTimer();
}

void CSlideHelpMgr::OnTimer() {
    if (g_iSceneState != 5 || !IsSlideHelpOptionOn() || m_HelpTicker.GetFade() > 0 || !g_HeroAttributes) return;
    AddSlideText(1, 0, GetHelpText(g_HeroAttributes->level), 1, m_fHelpSpeed, MakeColorARGB(255, 230, 220, 200));
}

void CSlideHelpMgr::AddSlideText(int count, int interval, const char* text, int type, float speed, uint32_t colour) {
    if (g_iSceneState != 5 || !text || !*text || count > SLIDE_MAX_REPEAT || type < 0 || type > 5) return;
    // Both tickers get a value from -1 to 1: type 3 becomes -1 here, and type 2 becomes 1 on the
    // help ticker.
    if (type >= 3)
        m_NoticeTicker.QueueText(count, interval, text, type - 4, speed, colour);
    else
        m_HelpTicker.QueueText(count, interval, text, type - 1, speed, colour);
}

void CSlideHelpMgr::Render() {
    // The help ticker is drawn with 1 while notices are active, and not at all while an idle
    // notice ticker still fades. The notice ticker waits in turn until the help fade has reached
    // 0.
    if (!m_NoticeTicker.IsIdle())
        m_HelpTicker.Draw(1);
    else if (m_NoticeTicker.GetFade() <= 0)
        m_HelpTicker.Draw(0);
    if (m_HelpTicker.GetFade() <= 0) m_NoticeTicker.Draw(0);
}

void CSlideHelpMgr::Update() {
    m_NoticeTicker.PopQueuedText();
    m_HelpTicker.PopQueuedText();
}
