// The guild position box: its two position buttons, its lines and the appointment OK sends.
#include "ui/windows/social/guild_position_box.h"

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/social/guild_info_window.h"

// Runs a box in which one of two positions is picked for the selected guild member and confirmed
// with OK. A left click goes through HitTest, which finds the button under the mouse and posts
// that button's message; the handlers registered in Create then change the choice, send the
// appointment or close the box. Render marks the current choice and rebuilds the text lines for
// the next frame. The member is taken from g_GuildTargetMemberIndex both when drawing and when
// sending, so the index must hold while the box is open. This variable mirrors the drawn choice,
// while Appoint works out its code from the choice itself.
uint8_t g_byGuildAppointPosition = 64;

namespace VORN3B {

namespace {

using Param = korrim::xstreambuf;
constexpr int kButtonTexture = 31327;

// Gives null for a box of another type, so each handler tests the result before using it.
CGuild_ToPerson_Position* Box(CNewUIMessageBoxBase* b) { return dynamic_cast<CGuild_ToPerson_Position*>(b); }

int Close(CNewUIMessageBoxBase* box) {
    // The box leaves the NPC function the master's talk opened.
    SendByteRequest(0x31, {});
    PlaySoundEffect(25);
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return 1;
}

// Sends the choice for the selected member and closes the box. With an index out of range the
// appointment and the 0x52 request are skipped, but 0x31 still goes out and the box still closes.
int Appoint(CNewUIMessageBoxBase* box) {
    CGuild_ToPerson_Position* self = Box(box);
    if (!self) return 0;
    SendByteRequest(0x31, {});
    const int i = g_GuildTargetMemberIndex;
    if (i >= 0 && i < MAX_GUILD_MEMBERS) {
        CStreamPacketEngine request;
        request.Init(0xC1, 0xE1);
        // The first byte depends on the member's present status: 1 when it is 0, otherwise 2. The
        // second is the position code, so choice 1 for a member of status 0 sends 01 20 in
        // hexadecimal.
        request.AddByte(g_GuildTargetMemberStatus == 0 ? 1 : 2);
        request.AddByte(self->GetChoice() == 0 ? 64 : 32);
        request.AddData(g_GuildMembers[i].Name, 10, true);
        request.Send(false, false);
        SendByteRequest(0x52, {});
    }
    PlaySoundEffect(25);
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return 1;
}

int HitTest(CNewUIMessageBoxBase* box, const Param&) {
    CGuild_ToPerson_Position* self = Box(box);
    if (!self) return 0;
    // The order must match m_Buttons, because the index of the button that was hit picks the
    // message.
    static const int kMessages[4] = {MSGBOX_MSG_GUILD_POSITION_1, MSGBOX_MSG_GUILD_POSITION_2, MSGBOX_MSG_OK,
                                     MSGBOX_MSG_CANCEL};
    for (int i = 0; i < 4; ++i)
        if (self->GetButton(i).IsMouseIn()) {
            CNewUIMessageBoxMng::GetInstance()->PostMsg(box, kMessages[i]);
            return 1;
        }
    return 0;
}

}  // namespace

// Code 64 belongs to choice 0, the initial value of m_iChoice, so the two agree before the first
// Render and nothing is left over from an earlier box.
CGuild_ToPerson_Position::CGuild_ToPerson_Position() { g_byGuildAppointPosition = 64; }

bool CGuild_ToPerson_Position::Create(float depth) {
    // The click handler finds the button and the four handlers below act on it. Leaving one of
    // them out would give a button that can be clicked without effect.
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, HitTest);
    AddMsgHandler(MSGBOX_MSG_GUILD_POSITION_1, [](CNewUIMessageBoxBase* b, const Param&) {
        if (auto* self = Box(b)) self->SetChoice(0);
        return 0;
    });
    AddMsgHandler(MSGBOX_MSG_GUILD_POSITION_2, [](CNewUIMessageBoxBase* b, const Param&) {
        if (auto* self = Box(b)) self->SetChoice(1);
        return 0;
    });
    AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return Appoint(b); });
    AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const Param&) { return Close(b); });
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, 267, depth);
    // The position is read after the base class has placed the box, since the button offsets in
    // the table are relative to it.
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    const struct {
        float dx, dy, w;
        int kind, text;
    } buttons[4] = {{57, 30, 114, MSGBOX_BUTTON_KIND_WIDE, 1311},
                    {57, 57, 114, MSGBOX_BUTTON_KIND_WIDE, 1312},
                    {48, 127, 64, MSGBOX_BUTTON_KIND_MIDDLE, 228},
                    {112, 127, 64, MSGBOX_BUTTON_KIND_MIDDLE, 1002}};
    for (int i = 0; i < 4; ++i) {
        m_Buttons[i].SetInfo(kButtonTexture, x + buttons[i].dx, y + buttons[i].dy, buttons[i].w, 29, buttons[i].kind);
        m_Buttons[i].SetText(g_TextTable.GetText(buttons[i].text));
    }
    return true;
}

void CGuild_ToPerson_Position::Release() {
    // The base class is released before the lines; the destructor calls this as well, so it has to
    // bear being run twice.
    CNewUIMessageBoxBase::Release();
    m_Lines.clear();
}

void CGuild_ToPerson_Position::AddText(const char* text, uint32_t colour, bool bold) {
    // A null text becomes an empty line, because a std::string can't be built from a null pointer.
    m_Lines.push_back(MsgBoxTextLine{text ? text : "", colour, bold});
}

bool CGuild_ToPerson_Position::Update() {
    // This refreshes the buttons' own mouse state and ignores the result; the clicks are acted on
    // in HitTest.
    for (CNewUIMessageBoxButton& b : m_Buttons) b.UpdateMouseEvent();
    return true;
}

bool CGuild_ToPerson_Position::Render() {
    // The frame is that of a box 75 shorter than the rectangle that takes the mouse.
    RenderMsgBoxFrame(GetX(), GetY(), GetWidth(), GetHeight() - 75, 5, TEXTURE_MSGBOX_TOP);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    // Lines start 97 below the top and are 16 apart, so the two that Render builds stand at 97 and
    // 113, above OK and Cancel at 127.
    int lineY = GetY() + 97;
    for (const MsgBoxTextLine& line : m_Lines) {
        r->SetTextColor(line.colour);
        r->SetFont(line.bold ? g_hFontBold : g_hFontNormal);
        r->RenderText(GetX(), lineY, line.text.c_str(), GetWidth(), 0, 3, nullptr);
        lineY += 16;
    }
    r->SetFont(g_hFontNormal);
    // The lines are built after the drawing, so the first frame shows none.
    m_Lines.clear();
    const int i = g_GuildTargetMemberIndex;
    const char* name = i >= 0 && i < MAX_GUILD_MEMBERS ? g_GuildMembers[i].Name : "";
    for (int position = 0; position < 2; ++position) {
        if (m_iChoice == position) {
            std::string line = FormatTextName(g_TextTable.GetText(1314), name);
            // The member's name goes in first, and the result is then used as the format for the
            // position's title. Swapping the two calls would swap the words in the sentence.
            line = FormatTextName(line.c_str(), g_TextTable.GetText(position == 0 ? 1301 : 1302));
            g_byGuildAppointPosition = position == 0 ? 64 : 32;
            AddText(line.c_str(), MakeColorRGBA(255, 128, 0, 255), true);
            // The chosen button is tinted yellow; the colour goes back to white at once so that
            // the buttons drawn next aren't tinted too.
            gl.Color4f(1.0f, 1.0f, 0.2f, 1.0f);
            m_Buttons[position].Render();
            gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
        } else {
            m_Buttons[position].Render();
        }
    }
    m_Buttons[2].Render();
    m_Buttons[3].Render();
    AddText(g_TextTable.GetText(1315), MakeColorRGBA(255, 128, 0, 255), true);
    DisableAlphaBlend();
    return true;
}

bool CGuild_ToPerson_PositionLayout::SetLayout() {
    CGuild_ToPerson_Position* box = GetMsgBox();
    return box && box->Create(3.0f);
}

}  // namespace VORN3B
