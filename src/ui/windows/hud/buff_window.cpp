// The buff window: its icon file, timer slots, countdown thread, row and tooltips.
#include "ui/windows/hud/buff_window.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/mem_script.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_system.h"

namespace {
// Keeps a countdown for each running buff and draws the buffs as a row of icons with time bars and
// a tooltip. The constructor reads names and descriptions into the icon table, and Create loads
// the icon sheets and starts the countdown thread. SetTimer fills a slot, after which SetTimerText
// can give it its text. The thread, the setters and the drawing share the slots under m_SlotLock,
// and the drawing works on a copy.
constexpr int GL_LINEAR_FILTER = 0x2601;
constexpr int GL_CLAMP_TO_EDGE_WRAP = 0x812F;
constexpr int TEX_STATUS_ICONS = 31751;  // sheets of 80 icons each, by buff id
// The fourth sheet holds the buff ids 241 and above, which the row draws from it like the others.
constexpr int kSheets = 4;
// The order is fixed by the id arithmetic of the row: ids 1-80 lie on the first sheet, 81-160 on
// the second, 161-240 on the third.
const char* const kSheetFiles[kSheets] = {"Interface\\newui_statusicon.jpg", "Interface\\newui_statusicon2.jpg",
                                          "Interface\\newui_statusicon3.jpg", "Interface\\newui_statusicon4.jpg"};
constexpr int kSlotStepMs = 1;
constexpr int kPassWaitMs = 979;
// Atomic, because the countdown thread reads it while SetCountdownSpeed may change it from another
// thread.
std::atomic<int> s_CountdownSpeed{1};

// A token longer than its field is cut to it.
template <size_t N>
void CopyText(char (&out)[N], const char* text) {
    // The test n + 1 < N keeps a byte for the terminator: a field of 4 takes "abc" from "abcdef".
    // A null text leaves n at 0, so the field becomes empty and memcpy never sees the null.
    size_t n = 0;
    while (text && n + 1 < N && text[n]) ++n;
    if (n) std::memcpy(out, text, n);
    out[n] = 0;
}
}  // namespace

// Reads records up to the token "end": id, name, value indices, description. Running out of tokens
// first still returns true but sets cut. A thrown int returns false; in both cases the records
// already completed stay in the table.
bool ReadBuffIcons(CMemScript& script, std::map<int, BuffIconInfo>& table, bool* cut) {
    if (cut) *cut = false;
    try {
        for (;;) {
            const int kind = script.ReadToken();
            if (kind == MEMSCRIPT_END) {
                if (cut) *cut = true;
                break;
            }
            if (std::strcmp(script.TokenString(), "end") == 0) break;
            BuffIconInfo info = {};
            info.buffId = script.TokenInt();
            CopyText(info.name, script.ReadString());
            for (uint8_t& index : info.valueIndices) index = static_cast<uint8_t>(script.ReadInt());
            CopyText(info.description, script.ReadString());
            // emplace keeps the first record of an id; a later duplicate is dropped.
            table.emplace(info.buffId, info);
        }
    } catch (int) {
        return false;
    }
    return true;
}

// The largest unit that is not zero picks the format, and all smaller ones follow even at 0. 93784
// s gives 1 day, 2 hours, 3 minutes and 4 seconds; 3600 s gives 1 hour, 0 minutes and 0 seconds.
// Zero or less gives an empty text, which the tooltip takes as no time line.
std::string FormatBuffTimeLeft(int32_t s) {
    if (s <= 0) return std::string();
    const int days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60, seconds = s % 60;
    char text[96];
    if (days > 0)
        std::snprintf(text, sizeof text, "Days:%2d Hours:%2d Minutes:%2d Seconds:%2d", days, hours, minutes, seconds);
    else if (hours > 0)
        std::snprintf(text, sizeof text, "Hours:%2d Minutes:%2d Seconds:%2d", hours, minutes, seconds);
    else if (minutes > 0)
        std::snprintf(text, sizeof text, "Minutes:%2d Seconds:%2d", minutes, seconds);
    else
        std::snprintf(text, sizeof text, "Seconds:%2d", seconds);
    return text;
}

// Each x is half the width less 100: 450 gives 125 and 260 gives 30. Any other width gets 220, the
// result for 640.
int GetBuffRowX(int freeWidth) {
    switch (freeWidth) {
    case 450: return 125;
    case 260: return 30;
    default: return 220;
    }
}

CNewUIBuffWindow::CNewUIBuffWindow() { LoadBuffIcons("Data\\Local\\BuffIcon.bmd"); }

CNewUIBuffWindow::~CNewUIBuffWindow() { Release(); }

// A factor below 1 becomes 1, since WaitOrStop divides by it.
void CNewUIBuffWindow::SetCountdownSpeed(int factor) { s_CountdownSpeed = factor > 0 ? factor : 1; }

void CNewUIBuffWindow::LoadBuffIcons(const char* path) {
    std::unique_ptr<CMemScript> script(new (std::nothrow) CMemScript());
    if (!script) {
        ShowScriptError(nullptr, "[%s] Could not alloc memory for MemScript", path);
        return;
    }
    if (!script->OpenFile(path)) {
        ShowScriptError(script.get(), "%s", script->LastErrorText());
        return;
    }
    // Cleared only once the file is open, so a failed open leaves the earlier table as it was.
    m_IconTable.clear();
    bool cut = false;
    if (!ReadBuffIcons(*script, m_IconTable, &cut))
        ShowScriptError(script.get(), "%s", script->LastErrorText());
    else if (cut)
        ReportCutDataFile(path, "the buff texts read are kept");
}

bool CNewUIBuffWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    VisitPictures(AssetLoader());
    // Tells Release that there are textures to delete.
    m_bImagesLoaded = true;
    m_CountdownThread.Start([this] { BuffCountdownThread(); });
    Show(true);
    return true;
}

// The flag limits the deletion to textures that Create loaded, so the destructor's call after an
// earlier Release deletes none again.
void CNewUIBuffWindow::Release() {
    if (m_bImagesLoaded)
        for (int i = 0; i < kSheets; ++i) DeleteBitmap(TEX_STATUS_ICONS + i);
    m_bImagesLoaded = false;
    CNewUIEmptyWindow::Release();
    m_CountdownThread.Stop();
}

// The wait is scaled to thousandths of a millisecond before the division, so little is lost to
// rounding: 979 ms at speed 10 becomes 97900. A false result tells the countdown thread to end.
bool CNewUIBuffWindow::WaitOrStop(int milliseconds) const {
    return m_CountdownThread.Wait(static_cast<long>(milliseconds) * 1000 / s_CountdownSpeed.load());
}

// One pass takes one second off every running slot. It waits 1 ms after each occupied slot and 979
// ms at the end, so three buffs make 982 ms of waiting at speed 1. The lock is held for one slot
// at a time and never during a wait, so setters and drawing are not held up.
void CNewUIBuffWindow::BuffCountdownThread() {
    for (;;) {
        for (BuffTimerSlot& slot : m_Slots) {
            if (m_CountdownThread.IsStopRequested()) return;
            bool counted = false;
            {
                std::lock_guard<std::mutex> lock(m_SlotLock);
                if (slot.buffId != 0) {
                    counted = true;
                    // A slot set with 0 seconds or less is not counted down and stays until it is
                    // removed. One that reaches 0 here gives up its id and so becomes free.
                    if (slot.timeLeft > 0 && --slot.timeLeft <= 0) {
                        slot.buffId = 0;
                        slot.timeLeft = 0;
                    }
                }
            }
            if (counted && !WaitOrStop(kSlotStepMs)) return;
        }
        if (!WaitOrStop(kPassWaitMs)) return;
    }
}

void CNewUIBuffWindow::SetTimer(int32_t buffId, int32_t seconds) {
    std::lock_guard<std::mutex> lock(m_SlotLock);
    for (BuffTimerSlot& slot : m_Slots)
        if (slot.buffId == 0 || slot.buffId == buffId) {
            slot.buffId = buffId;
            slot.timeLeft = seconds;
            // The total keeps the starting time while timeLeft falls; the row's bar is the ratio
            // of the two.
            slot.total = seconds;
            return;
        }
}

void CNewUIBuffWindow::RemoveTimer(int32_t buffId) {
    std::lock_guard<std::mutex> lock(m_SlotLock);
    for (BuffTimerSlot& slot : m_Slots)
        if (slot.buffId == buffId) {
            slot.buffId = slot.timeLeft = slot.total = 0;
            return;
        }
}

// The buff must already have a slot: without one, or without an icon record, nothing is written.
// The record's indices choose the order of the numbers: values {30, 5} with indices starting 1, 0
// put 5 first and 30 second. BUFF_VALUE_NONE also yields 0.
void CNewUIBuffWindow::SetTimerText(int32_t buffId, const int32_t* values, int valueCount) {
    const auto record = m_IconTable.find(buffId);
    if (record == m_IconTable.end()) return;
    std::lock_guard<std::mutex> lock(m_SlotLock);
    for (BuffTimerSlot& slot : m_Slots) {
        if (slot.buffId != buffId) continue;
        // An index past the values the message carried reads 0.
        int64_t args[BUFF_ICON_VALUES];
        for (int k = 0; k < BUFF_ICON_VALUES; ++k) {
            const int index = record->second.valueIndices[k];
            args[k] = index == BUFF_VALUE_NONE || index >= valueCount || !values ? 0 : values[index];
        }
        CopyText(slot.name, record->second.name);
        CopyText(slot.description, FormatTextNumbers(record->second.description, args, BUFF_ICON_VALUES).c_str());
        return;
    }
}

void CNewUIBuffWindow::ClearTimers() {
    std::lock_guard<std::mutex> lock(m_SlotLock);
    for (BuffTimerSlot& slot : m_Slots) slot.buffId = slot.timeLeft = slot.total = 0;
}

// Hands out a copy made under the lock, so the countdown cannot change it in the caller's hands. A
// null out just asks whether the buff has a timer.
bool CNewUIBuffWindow::FindTimer(int32_t buffId, BuffTimerSlot* out) const {
    std::lock_guard<std::mutex> lock(m_SlotLock);
    for (const BuffTimerSlot& slot : m_Slots)
        if (slot.buffId == buffId) {
            if (out) *out = slot;
            return true;
        }
    return false;
}

BuffTimerSlot CNewUIBuffWindow::GetSlot(int index) const {
    std::lock_guard<std::mutex> lock(m_SlotLock);
    return index >= 0 && index < BUFF_TIMER_SLOTS ? m_Slots[index] : BuffTimerSlot{};
}

bool CNewUIBuffWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderBuffIcons();
    DisableAlphaBlend();
    return true;
}

void CNewUIBuffWindow::RenderBuffIcons() {
    BuffTimerSlot slots[BUFF_TIMER_SLOTS];
    {
        std::lock_guard<std::mutex> lock(m_SlotLock);
        // The copy lets the lock go before any drawing, and the hovered pointer stays valid
        // because it points into this local array.
        std::memcpy(slots, m_Slots, sizeof slots);
    }
    int column = 0;
    const BuffTimerSlot* hovered = nullptr;
    float hoverX = 0, hoverY = 0;
    for (const BuffTimerSlot& slot : slots) {
        const int n = slot.buffId;
        if (n == 0) continue;
        // The column counts drawn icons, not slot numbers, so a free slot leaves no gap in the
        // row.
        const float px = static_cast<float>(GetX()) + static_cast<float>(column) * 14.2f;
        const float py = static_cast<float>(GetY());
        // Ids start at 1, hence n - 1. Id 95 gives 94: sheet 1, cell 14, so column 4 of row 1.
        const int cell = (n - 1) % 80;
        const int col = cell % 10, row = cell / 10;
        RenderBitmap(TEX_STATUS_ICONS + (n - 1) / 80, px, py, 8.0f, 11.2f, col * 8.0f / 102.0f, row * 11.2f / 102.0f,
                     8.0f / 102.0f, 11.2f / 102.0f, true, true, 0.0f);
        if (slot.total > 0) {
            // The product is taken in 64 bits because a long time multiplied by 100 can exceed 32.
            // With 45 of 60 seconds left p is 75, and the bar is 6 of its 8 units wide.
            const int p = slot.timeLeft > 0 ? static_cast<int>(static_cast<int64_t>(slot.timeLeft) * 100 / slot.total) : 100;
            gl.Color4f(0.0f, 1.0f, 0.0f, 1.0f);
            RenderColorRect(px, py + 11.2f, static_cast<float>(p) * 8.0f / 100.0f, 2.0f);
            EndRenderColor();
            // Back to white, or the next icon would be tinted with the bar's green.
            gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
        ++column;
        if (IsMouseInRect(static_cast<int>(px), static_cast<int>(py), 10, 15)) {
            hovered = &slot;
            hoverX = px;
            hoverY = py + 33.0f;
        }
    }
    // Drawn after the loop so that the tooltip lies over the whole row.
    if (hovered) RenderBuffTooltip(*hovered, hoverX, hoverY);
}

void CNewUIBuffWindow::RenderBuffTooltip(const BuffTimerSlot& slot, float tx, float ty) {
    if (slot.buffId >= 255) return;
    std::vector<std::string> lines;
    size_t longest = 0;
    // A slash in the description starts a new line. Empty pieces are skipped, so "a//b" gives two
    // lines.
    for (const char* p = slot.description; *p;) {
        const char* end = std::strchr(p, '/');
        const size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (n > 0) lines.emplace_back(p, n), longest = std::max(longest, n);
        p += n + (end ? 1 : 0);
    }
    const std::string time = FormatBuffTimeLeft(slot.timeLeft);
    size_t width = std::max({longest, std::strlen(slot.name), time.size()});
    // A first estimate from the longest text: 20 characters make 60 or 80 units, depending on the
    // resolution. The measured widths below can only enlarge it.
    int W = static_cast<int>(width) * (g_iResolution > 5 ? 3 : 4);
    // The sample font is wider than those units a character: the box holds each line as it is drawn
    // (a unit more for the part of one the measure drops).
    auto fit = [&W](const char* text) { W = std::max(W, VORN3B::MeasureMsgBoxText(text, false) + 1); };
    fit(slot.name);
    for (const std::string& text : lines) fit(text.c_str());
    fit(time.c_str());
    const int lineCount = static_cast<int>(lines.size());
    // Centres the box on tx + 10: with tx 100 and W 80 it runs from 70 to 150.
    const float L = tx - static_cast<float>(W / 2) + 10.0f;
    // Ten units for the name, ten for each line and ten more when time is left: two lines with a
    // time make 40.
    const float height = static_cast<float>(lineCount * 10 + (slot.timeLeft < 1 ? 10 : 20));
    gl.Color4f(0.0f, 0.0f, 0.0f, 1.0f);
    RenderColorRect(L, ty, static_cast<float>(W), height);
    EndRenderColor();
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    // The renderer is shared, so its colours are kept here and put back after each line.
    const uint32_t textColour = renderer->GetTextColor();
    const uint32_t backColour = renderer->GetBgColor();
    renderer->SetFont(g_hFontNormal);
    auto line = [&](float y, const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        renderer->SetBgColor(0);
        renderer->SetTextColorRGBA(r, g, b, a);
        renderer->RenderText(static_cast<int>(L), static_cast<int>(y), text, W, 0, 3);
        renderer->SetTextColor(textColour);
        renderer->SetBgColor(backColour);
    };
    // The name's colour carries an alpha of its own; opaque, so that the blended pass shows it.
    line(ty + 1, slot.name, 50, 40, 255, 255);
    float y = ty + 10;
    for (const std::string& text : lines) line(y, text.c_str(), 255, 255, 255, 255), y += 10;
    if (!time.empty()) line(y, time.c_str(), 153, 102, 204, 255);
}

// Null while window 57 does not exist or is of another type.
CNewUIBuffWindow* GetNewUIBuffWindow() {
    return dynamic_cast<CNewUIBuffWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(57));
}

// Create passes its loader through here, and the texture numbers must match those that Release
// deletes and the row computes.
void CNewUIBuffWindow::VisitPictures(AssetLoadVisitor& visitor) {
    for (int i = 0; i < kSheets; ++i)
        visitor.Bitmap(TEX_STATUS_ICONS + i, kSheetFiles[i], GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP, true);
}
