// The guild's message boxes and the requests their answers send.
#include "ui/windows/social/guild_msgbox_layouts.h"

#include <cstring>

#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/upcalls.h"

namespace VORN3B {

namespace {

using Param = korrim::xstreambuf;

// An OK or OK-and-Cancel box with the given white lines; null when the manager took no box.
CNewUICommonMessageBox* MakeBox(CNewUICommonMessageBox* box, int kind, std::initializer_list<const char*> lines,
                                bool bold = false) {
    // Short-circuiting keeps a null box from being used, and a failed CreateEmpty ends here too,
    // so callers need one null check before they add handlers.
    if (!box || !box->CreateEmpty(kind, 3.0f)) return nullptr;
    for (const char* line : lines) box->AddText(line, 0xFFFFFFFFu, bold);
    return box;
}

// Returns an owned string, so the caller's text doesn't depend on the member table afterwards. An
// index outside 0 to MAX_GUILD_MEMBERS - 1 gives an empty name and the box still opens.
std::string TargetMemberName() {
    const int i = g_GuildTargetMemberIndex;
    return i >= 0 && i < MAX_GUILD_MEMBERS ? g_GuildMembers[i].Name : "";
}

// The applicant this box asked about, whoever applied since.
int AnswerApplication(CNewUIMessageBoxBase* box, bool accept) {
    // The key stored by SetRequester comes first because g_iGuildRequestKey changes when another
    // player applies while this box is open. The global serves as a fallback for a box that isn't
    // a CNewUICommonMessageBox.
    const auto* common = dynamic_cast<CNewUICommonMessageBox*>(box);
    const int key = common ? common->GetRequesterKey() : g_iGuildRequestKey;
    // The key travels high byte first: 0x1234 with an acceptance gives the payload 01 12 34.
    SendByteRequest(0x51, {static_cast<uint8_t>(accept ? 1 : 0), static_cast<uint8_t>(key >> 8),
                           static_cast<uint8_t>(key)});
    return CloseMsgBoxWithSound(box);
}

// Both kinds of challenge are answered here with the same request. The war state is dropped on a
// refusal alone; after an acceptance it stays, since the enemy's name is still held there.
int AnswerChallenge(CNewUIMessageBoxBase* box, bool accept) {
    SendByteRequest(0x61, {static_cast<uint8_t>(accept ? 1 : 0)});
    if (!accept) ClearGuildWarState();
    return CloseMsgBoxWithSound(box);
}

// The challenge boxes stand over everything else.
bool MakeChallengeBox(CNewUICommonMessageBox* box, int question) {
    // Depth 15 against the 3 that MakeBox uses is what lifts these boxes above the others, so this
    // function can't go through MakeBox.
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 15.0f)) return false;
    // The formatted string is a temporary that dies at the end of this statement, so its pointer
    // mustn't be kept for later use.
    box->AddText(FormatTextName(Text(430), GetGuildWarEnemyName()).c_str());
    box->AddText(Text(question));
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return AnswerChallenge(b, true); });
    box->AddMsgHandler(MSGBOX_MSG_CANCEL,
                       [](CNewUIMessageBoxBase* b, const Param&) { return AnswerChallenge(b, false); });
    return true;
}

// Opens the password box first and then closes the one that asked. Nothing is sent to the server
// at this point; the request goes out from SendLeaveWithPassword once the password box is
// answered.
int AskPassword(CNewUIMessageBoxBase* box) {
    CLayoutHolder<CGuildBreakPasswordMsgBoxLayout> holder;
    OpenMsgBox(&holder);
    return CloseMsgBoxWithSound(box);
}

// Without the member's own entry (a list not yet received) nothing is sent.
int SendLeaveWithPassword(CNewUIMessageBoxBase* box) {
    const int i = g_GuildTargetMemberIndex;
    // The index must lie within the array and also below the number of members received, since
    // slots past g_GuildMemberCount hold no current entry. When the check fails the box still
    // closes.
    if (i >= 0 && i < MAX_GUILD_MEMBERS && i < g_GuildMemberCount) {
        // Twenty characters and the terminator. The zero fill means that a box of another type,
        // for which the cast gives null, leads to an empty password and not to stray bytes.
        char password[21] = {};
        if (auto* input = dynamic_cast<CNewUITextInputMsgBox*>(box)) input->GetInputText(password, sizeof password);
        CStreamPacketEngine request;
        request.Init(0xC1, 0x53);
        request.AddData(g_GuildMembers[i].Name, 10, true);
        // The field is fixed at 20 bytes, matching the 20 characters the password box is created
        // for; the two numbers have to change together.
        request.AddFixedText(password, 20);
        request.Send(false, false);
    }
    return CloseMsgBoxWithSound(box);
}

// The target is looked up when OK is pressed, not when the box opens, so g_GuildTargetMemberIndex
// must keep its value while the box is up. An index out of range skips the request and just closes
// the box.
int SendCancelPosition(CNewUIMessageBoxBase* box) {
    const int i = g_GuildTargetMemberIndex;
    if (i >= 0 && i < MAX_GUILD_MEMBERS) {
        CStreamPacketEngine request;
        request.Init(0xC1, 0xE1);
        request.AddByte(3).AddByte(0);
        request.AddData(g_GuildMembers[i].Name, 10, true);
        request.Send(false, false);
    }
    return CloseMsgBoxWithSound(box);
}

// Accepting and refusing both send a reply. The four pending bytes are read from the guild window
// at the moment of the answer, so they must stay unchanged until then.
int AnswerRelationship(CNewUIMessageBoxBase* box, bool accept) {
    SendRequestGuildRelationshipAnswer(GetNewUIGuildInfoWindow()->GetPendingRelationship(), accept);
    return CloseMsgBoxWithSound(box);
}

// The name comes from g_GuildTargetUnionName at the moment of the answer and fills a fixed field
// of 8 bytes.
int SendUnionRemoval(CNewUIMessageBoxBase* box) {
    CStreamPacketEngine request;
    request.Init(0xC1, 0xEB);
    request.AddByte(1);
    request.AddFixedText(g_GuildTargetUnionName, 8);
    request.Send(false, false);
    return CloseMsgBoxWithSound(box);
}

}  // namespace

// Shows the name and stores key and name in the box through SetRequester. That step ties the later
// answer to this applicant; without it AnswerApplication would have no key of its own to send.
bool CGuildRequestMsgBoxLayout::SetLayout() {
    const char* name = g_Characters[FindCharacterByKey(g_iGuildRequestKey)].Name;
    CNewUICommonMessageBox* box = MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL, {name, Text(429)});
    if (!box) return false;
    box->SetRequester(g_iGuildRequestKey, name);
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return AnswerApplication(b, true); });
    box->AddMsgHandler(MSGBOX_MSG_CANCEL,
                       [](CNewUIMessageBoxBase* b, const Param&) { return AnswerApplication(b, false); });
    return true;
}

bool CGuildWarMsgBoxLayout::SetLayout() { return MakeChallengeBox(GetMsgBox(), 431); }

bool CBattleSoccerMsgBoxLayout::SetLayout() { return MakeChallengeBox(GetMsgBox(), 432); }

bool CGuildBreakPasswordMsgBoxLayout::SetLayout() {
    CNewUITextInputMsgBox* box = GetMsgBox();
    // The 20 is the length of the input, which SendLeaveWithPassword relies on for its buffer and
    // its packet field.
    if (!box || !box->Create(MSGBOX_COMMON_TYPE_OKCANCEL, 100, 12, 20, true)) return false;
    box->SetOption(TEXTBOX_DARK_BACKDROP);
    box->AddText(Text(427));
    box->AddText(Text(428));
    // The field's own Enter (message 8) answers as OK does.
    for (int answer : {MSGBOX_MSG_OK, 8})
        box->AddMsgHandler(answer, [](CNewUIMessageBoxBase* b, const Param&) { return SendLeaveWithPassword(b); });
    return true;
}

// The first of two steps: OK leads to the password box through AskPassword. No handler for Cancel
// is added here, so this layout sends nothing on a refusal.
bool CGuildBreakMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box =
        MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL, {Text(1363), Text(1364), Text(1365), Text(1366)}, true);
    if (!box) return false;
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return AskPassword(b); });
    return true;
}

bool CGuildOutPerson::SetLayout() { return MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OK, {Text(1270)}, true) != nullptr; }

bool CGuildPerson_Get_Out::SetLayout() {
    // The string is kept in a local because MakeBox receives bare pointers; it has to live until
    // the lines have been added.
    const std::string line = FormatTextName(Text(1367), TargetMemberName().c_str());
    CNewUICommonMessageBox* box = MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL, {line.c_str(), Text(1369)}, true);
    if (!box) return false;
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return AskPassword(b); });
    return true;
}

bool CGuildPerson_Cancel_Position_MsgBoxLayout::SetLayout() {
    // The empty list gives a box without text, which the opener fills after SetLayout has
    // succeeded.
    CNewUICommonMessageBox* box = MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL, {});
    if (!box) return false;
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return SendCancelPosition(b); });
    return true;
}

bool CGuildRelationShipMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL, {});
    if (!box) return false;
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return AnswerRelationship(b, true); });
    // Message 7 is the box being closed. It is handled as a refusal so that the other guild gets a
    // reply however this box goes away by these messages.
    for (int refusal : {MSGBOX_MSG_CANCEL, 7})
        box->AddMsgHandler(refusal,
                           [](CNewUIMessageBoxBase* b, const Param&) { return AnswerRelationship(b, false); });
    return true;
}

bool CUnionGuild_Break_MsgBoxLayout::SetLayout() {
    // Both this line and SendUnionRemoval read g_GuildTargetUnionName, so changing it while the
    // box is open would make the request name a different guild from the text.
    const std::string line = FormatTextName(Text(1423), g_GuildTargetUnionName);
    CNewUICommonMessageBox* box = MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL, {line.c_str(), Text(1369)});
    if (!box) return false;
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const Param&) { return SendUnionRemoval(b); });
    return true;
}

bool CUnionGuild_Out_MsgBoxLayout::SetLayout() {
    return MakeBox(GetMsgBox(), MSGBOX_COMMON_TYPE_OK, {Text(1271)}, true) != nullptr;
}

}  // namespace VORN3B

// The result goes between the two halves of pending, not after them: pending 01 02 12 34 with an
// acceptance becomes 01 02 01 12 34. The array must hold four bytes.
void SendRequestGuildRelationshipAnswer(const uint8_t pending[4], bool accept) {
    SendByteRequest(0xE6, {pending[0], pending[1], static_cast<uint8_t>(accept ? 1 : 0), pending[2], pending[3]});
}
