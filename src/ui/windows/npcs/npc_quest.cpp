// The NPC quest window: the class-change quest's dialogue, its requirements and the accept request.
#include "ui/windows/npcs/npc_quest.h"

#include <cstdio>
#include <cstdlib>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_change_quests.h"
#include "data/class_rules.h"
#include "data/items/item_names.h"
#include "data/items/money_color.h"
#include "data/object_records.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"
#include "ui/windows/window_frame.h"

namespace {

// Virtual-key code of the left mouse button, as the key state table expects it.
constexpr int VK_LBUTTON = 1;
constexpr int SOUND_QUEST = 28;
constexpr int TEX_BACK = 31322, TEX_TOP = 31351, TEX_LEFT = 31352, TEX_RIGHT = 31353, TEX_BOTTOM = 31354,
              TEX_LINE = 31410, TEX_ZEN = 31402, TEX_BUTTON = 31326, TEX_EXIT = 31367;
// Create loads this table and VisitPictures walks it for the read-ahead, so a picture added here
// reaches both.
const WindowImage kImages[] = {{TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
                               {TEX_TOP, "Interface\\newui_item_back04.tga"},
                               {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},
                               {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
                               {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
                               {TEX_LINE, "Interface\\newui_myquest_Line.tga"},
                               {TEX_ZEN, "Interface\\newui_item_money2.tga"},
                               {TEX_BUTTON, "Interface\\newui_btn_empty.tga"},
                               {TEX_EXIT, "Interface\\newui_exit_00.tga"}};
constexpr int kWidth = 190, kHeight = 429;
constexpr int kInterface = 5;
// A requirement takes 32 pixels because an item's model slot is 27 high, which leaves 5 between
// two models; dialogue and answer rows need only 18.
constexpr int kLineHeight = 18, kRequirementStep = 32;
constexpr int kKindItem = 1, kKindMonster = 2;
// Colours are packed with red in the lowest byte: 0xFF67BFDF reads as alpha FF, blue 67 (103),
// green BF (191), red DF (223).
constexpr uint32_t kMet = 0xFF67BFDFu;  // (223, 191, 103)
constexpr uint32_t kUnmet = 0xFF1E1EFFu;  // (255, 30, 30)

CUIRenderText* Writer() { return CUIRenderText::GetInstance(); }

// States 1 and 3 get their own drawing in Render; in other states the window shows only its texts
// and the close button.
int QuestState() { return g_csQuest.GetQuestState(g_csQuest.GetCurrentQuestIndex()); }

// The current quest's steps that apply to the hero's base class.
template <class F>
void ForEachApplyingStep(F each) {
    // RenderRequirements and GetItemModelRows both walk the steps through here, so text and models
    // agree on which steps apply. Without a quest record or a hero nothing is visited.
    const QuestRecord* rec = g_csQuest.GetCurrentQuestRecord();
    if (!rec || !g_pHero) return;
    const int cls = CCharacterManager::GetBaseClass(g_pHero->Class);
    // The record's count is held to 0..MAX_QUEST_STEPS so that a bad count cannot run past the
    // steps array.
    const int steps = rec->stepCount < 0 ? 0 : rec->stepCount > MAX_QUEST_STEPS ? MAX_QUEST_STEPS : rec->stepCount;
    for (int i = 0; i < steps; ++i)
        if (rec->steps[i].classFlags[cls]) each(rec->steps[i]);
}

// Packs group and index into one item type with 512 indices to a group: type 14, index 13 gives 14
// * 512 + 13 = 7181.
int StepItemType(const QuestStep& step) { return step.type * 512 + step.index; }

}  // namespace

// Sent by the accept button and by answer action 3. The quest index travels as one byte, so only
// its low eight bits arrive.
void SendRequestQuestAccept() {
    SendByteRequest(0xA2, {static_cast<uint8_t>(g_csQuest.GetCurrentQuestIndex()), 1}, true);
}

// The managers are checked before anything is acquired, so these early failures leave no pictures
// or model place to give back. The window ends hidden and has to be shown separately.
bool CNewUINPCQuest::Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng, int x, int y) {
    if (!manager || !renderMng || !CNewUISystem::GetInstance()->GetNewUIItemMng()) return false;
    if (!CNewUIEmptyWindow::Create(manager, renderMng, x, y)) return false;
    // Pairs with Give in Release; both pass this window as the object that draws the models.
    m_ModelPlace.Take(this, 5.5f, renderMng);
    m_Images.Load(kImages);
    m_AcceptButton.ChangeText(g_TextTable.GetText(699));
    m_AcceptButton.SetImageStates(true, TEX_BUTTON, true, false, false);
    m_AcceptButton.SetButtonRect(x + 41, y + 355, 108, 29, 108, 29, 0);
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(1002), true);
    Show(false);
    return true;
}

// Undoes Create in reverse order and ends with the base window. The destructor calls it too, so
// each step must bear running a second time or without a finished Create.
void CNewUINPCQuest::Release() {
    m_Images.Unload();
    m_ModelPlace.Give(this);
    CNewUIEmptyWindow::Release();
}

void CNewUINPCQuest::OpeningProcess() { g_csQuest.SetQuestNpc(-1); }

bool CNewUINPCQuest::ClosingProcess() {
    SendByteRequest(0x31, {});
    return true;
}

// Centres dialogue and answers as one block: each further line of either kind raises the top by
// half a row, 9 pixels. When the lines fill QUEST_DIALOG_LINES exactly, the block starts at 66
// below the window's top.
int CNewUINPCQuest::LineTop() const {
    const int n = g_csQuest.GetDialogLineCount() + g_csQuest.GetAnswerLineCount();
    return GetY() + ((QUEST_DIALOG_LINES - n) * kLineHeight) / 2 + 66;
}

// In state 1 the requirement lines begin at 244, so the answers have to follow the dialogue above
// the dividing line. In other states that space is free and they start at 250.
int CNewUINPCQuest::AnswerTop() const {
    if (QuestState() != 1) return GetY() + 250;
    return LineTop() + g_csQuest.GetDialogLineCount() * kLineHeight;
}

// Returns true once a button has acted, which makes UpdateMouseEvent skip the answer rows for that
// tick.
bool CNewUINPCQuest::UpdateButtons() {
    const int x = GetX(), y = GetY();
    // The close mark has no button object; it is a bare 13 x 12 area in the top-right corner,
    // tested against the left press.
    if (m_CloseButton.UpdateMouseEvent() || (g_bMouseLeftPressed && IsMouseInRect(x + 169, y + 7, 13, 12))) {
        CNewUISystem::GetInstance()->Hide(kInterface);
        return true;
    }
    // IsQuestComplete comes first, so the accept button takes no mouse input at all until the
    // quest is complete, whatever its lock state from the last Render.
    if (g_csQuest.IsQuestComplete() && m_AcceptButton.UpdateMouseEvent()) {
        SendRequestQuestAccept();
        PlaySoundEffect(SOUND_QUEST);
        return true;
    }
    return false;
}

// Turns a released left button into an answer row, runs that row's action from the dialogue table
// and then follows its link to the next dialogue.
void CNewUINPCQuest::ProcessAnswerClick() {
    const int top = AnswerTop();
    const int answers = g_csQuest.GetAnswerLineCount();
    // Acts on release, not on press. The last test drops clicks below the final answer: with 3
    // answers the rows end 54 pixels under the top.
    if (!IsKeyReleased(VK_LBUTTON) || g_iMouseY < 0 || g_iMouseY - top >= answers * kLineHeight) return;
    // The text column is the whole window width: centre GetX() + 95, 95 to each side. A window at
    // 450 takes 450 to 640.
    if (std::abs(g_iMouseX - (GetX() + 95)) > 95) return;
    const int row = (g_iMouseY - top) / kLineHeight;  // truncated toward zero
    const int dialog = g_csQuest.GetDialogNumber();
    // Both indices are checked before the table is read, since the row comes from the mouse and
    // the dialogue number from the quest state.
    if (row < 0 || row >= MAX_DIALOG_ANSWERS || dialog < 0 || dialog >= MAX_DIALOGS) return;
    // Taken before the action runs, so the link followed below belongs to the answer that was
    // clicked even if the action changes the current dialogue.
    const DialogInfo& record = g_DialogTable[dialog];
    bool ownDialogue = false;
    switch (record.answerActions[row]) {
    // The result is kept because a true here means the link must not be built over what the
    // request set up.
    case 1: ownDialogue = g_csQuest.SendQuestRequest(); break;
    case 2: CNewUISystem::GetInstance()->Hide(kInterface); break;
    case 3: SendRequestQuestAccept(); break;
    default: break;
    }
    PlaySoundEffect(SOUND_QUEST);
    // A link of zero or less leads nowhere, and the present lines stay.
    if (record.answerLinks[row] > 0 && !ownDialogue) g_csQuest.BuildDialogLines(record.answerLinks[row]);
}

// False when a button acted or the mouse is over the window, true when it is elsewhere. An answer
// click needs no result of its own, as the answer column lies inside the window's width.
bool CNewUINPCQuest::UpdateMouseEvent() {
    if (UpdateButtons()) return false;
    ProcessAnswerClick();
    return !IsMouseInRect(GetX(), GetY(), kWidth, kHeight);
}

bool CNewUINPCQuest::UpdateKeyEvent() {
    return HideWindowOnEscape(kInterface, true);
}

// Draws and judges in one pass: Render uses the result to lock or unlock the accept button. A
// quest with no step for the hero's class counts as met, since nothing clears the flag.
bool CNewUINPCQuest::RenderRequirements() {
    const int x = GetX();
    int lineY = GetY() + 244;
    bool all = true;
    Writer()->SetFont(g_hFontBold);
    ForEachApplyingStep([&](const QuestStep& step) {
        char line[128];
        if (step.kind == kKindItem) {
            // A step level of 255 stands for no particular level: it is passed as -1 when
            // counting, and as 0 for the name and the model.
            const bool met = g_csQuest.CountMissingItems(StepItemType(step), step.count,
                                                         step.level == 255 ? -1 : step.level) == 0;
            all = all && met;
            char name[96];
            GetItemName(StepItemType(step), step.level == 255 ? 0 : step.level, name, sizeof name);
            std::snprintf(line, sizeof line, "%s x %d", name, step.count);
            Writer()->SetTextColor(met ? kMet : kUnmet);
            Writer()->RenderText(x + 60, lineY, line, 0, 0, 1);
        } else if (step.kind == kKindMonster) {
            int kills = g_csQuest.GetKillCount(step.type);
            const bool met = step.count <= kills;
            all = all && met;
            // Kills beyond the goal are not shown: 14 kills of 10 read as 10/10.
            if (met) kills = step.count;
            const char* name = FindNpcName(step.type);
            std::snprintf(line, sizeof line, "%s x %d/%d", name ? name : "", kills, step.count);
            Writer()->SetTextColor(met ? kMet : kUnmet);
            Writer()->RenderText(x + 50, lineY, line, 0, 0, 1);
        }
        // Advances for each applying step, even one of a kind that draws nothing, so its place
        // stays blank.
        lineY += kRequirementStep;
    });
    return all;
}

// Computes positions without drawing, so the rows can be read apart from Render3D. Empty outside
// state 1, where no requirements are drawn.
std::vector<QuestItemModelRow> CNewUINPCQuest::GetItemModelRows() const {
    std::vector<QuestItemModelRow> rows;
    if (QuestState() != 1) return rows;
    // Monster entries take a text line but no model row.
    int modelY = GetY() + 235;
    ForEachApplyingStep([&](const QuestStep& step) {
        if (step.kind != kKindItem) return;
        const int level = step.level == 255 ? 0 : step.level;
        // The level is stored from bit 3 of the word upward, so level 3 becomes 24.
        rows.push_back({GetX() + 30, modelY, StepItemType(step), static_cast<uint32_t>(level * 8)});
        modelY += kRequirementStep;
    });
    return rows;
}

void CNewUINPCQuest::Render3D() {
    for (const QuestItemModelRow& r : GetItemModelRows())
        RenderItemInSlot(static_cast<float>(r.x), static_cast<float>(r.y), 20, 27, r.type, r.levelWord, 0, 0, false);
}

bool CNewUINPCQuest::ShowsSecondQuestNpc() const {
    if (!g_pHero || !g_TalkedToNpc229) return false;
    const int cls = CCharacterManager::GetBaseClass(g_pHero->Class);
    return cls == 3 || cls == 4 || cls == 6;
}

void CNewUINPCQuest::RenderTexts() {
    const int x = GetX(), y = GetY();
    const bool second = ShowsSecondQuestNpc();
    Writer()->SetBgColor(0);
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    // With the second NPC showing, the name comes from entry 2 and the quest's own title line
    // below is left out.
    const char* npc = g_csQuest.GetQuestNpcName(second ? 2 : g_csQuest.GetCurrentQuestIndex());
    Writer()->RenderText(x, y + 11, npc ? npc : "", kWidth, 0, 3);
    if (!second) {
        Writer()->SetTextColor(MakeColorRGBA(200, 220, 255, 255));
        Writer()->RenderText(x, y + 29, g_csQuest.GetCurrentQuestText(), kWidth, 0, 3);
    }
    Writer()->SetTextColor(MakeColorRGBA(255, 230, 210, 255));
    const int lines = g_csQuest.GetDialogLineCount();
    for (int i = 0; i < lines; ++i)
        Writer()->RenderText(x, LineTop() + kLineHeight * i, g_csQuest.GetDialogLine(i), kWidth, 0, 3);
    const int top = AnswerTop();
    // The same row arithmetic as in ProcessAnswerClick, so that the row shown in red is the one a
    // click takes. Change both together.
    const int hovered = (g_iMouseY - top) / kLineHeight;
    const bool inside = std::abs(g_iMouseX - (x + 95)) <= 95;
    Writer()->SetFont(g_hFontBold);
    for (int i = 0; i < g_csQuest.GetAnswerLineCount(); ++i) {
        const char* answer = g_csQuest.GetAnswerLine(i);
        // An empty answer is not drawn but keeps its row, so the rows after it still match their
        // index in the dialogue table.
        if (!answer[0]) continue;
        Writer()->SetTextColor(i == hovered && inside ? MakeColorRGBA(255, 0, 0, 255) : MakeColorRGBA(223, 191, 103, 255));
        Writer()->RenderText(x, top + kLineHeight * i, answer, kWidth, 0, 3);
    }
}

// Besides drawing, this sets the accept button's lock each frame in state 1, so the button follows
// items and kills as they change.
bool CNewUINPCQuest::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderWindowFrame(fx, fy, TEX_TOP);
    RenderImage(TEX_LINE, fx + 1, fy + 220, 188, 21);
    // The text writer is one shared instance; its background colour is put back after the texts so
    // later drawing is not affected.
    const uint32_t savedBack = Writer()->GetBgColor();
    Writer()->SetBgColor(0);
    const int state = QuestState();
    if (state == 1) {
        RenderImage(TEX_LINE, fx + 1, fy + 325, 188, 21);
        const bool met = RenderRequirements();
        if (met) m_AcceptButton.Unlock();
        else m_AcceptButton.Lock();
        m_AcceptButton.SetStateColor(0, met ? MakeColorRGBA(255, 255, 255, 255) : MakeColorRGBA(100, 100, 100, 255));
        m_AcceptButton.ChangeTextColor(met ? MakeColorRGBA(255, 230, 210, 255) : MakeColorRGBA(170, 170, 170, 255));
        m_AcceptButton.Render();
    } else if (state == 3) {
        RenderImage(TEX_ZEN, fx + 11, fy + 361, 170, 24);
        Writer()->SetFont(g_hFontBold);
        Writer()->SetTextColor(MakeColorRGBA(255, 220, 150, 255));
        Writer()->RenderText(x + 20, y + 368, g_TextTable.GetText(198), 0, 0, 1);
        char zen[64];
        FormatDecimalNumber(static_cast<double>(g_csQuest.GetRequiredMoney()), zen, sizeof zen, 0);
        Writer()->SetTextColor(GetMoneyColor(g_csQuest.GetRequiredMoney()));
        Writer()->RenderText(x + 20, y + 368, zen, 150, 0, 4);  // ends at x + 170
    }
    RenderTexts();
    Writer()->SetBgColor(savedBack);
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUINPCQuest::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
