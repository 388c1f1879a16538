// The guild's message boxes: a player's application, war challenges, breaking up, leaving, expelling,
// positions, relationships and the union's removals.
#pragma once
#include <cstdint>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/text_input_msgbox.h"

namespace VORN3B {

using GuildCommonLayout = TMsgBoxLayout<CNewUICommonMessageBox>;

// The applicant's name and text 429; the answer goes back as C1 51 [accept][key].
class CGuildRequestMsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// Text 430 with the challenging guild's name and text 431; OK accepts the war (C1 61 01), Cancel
// refuses it (C1 61 00) and forgets the challenger.
class CGuildWarMsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};
// The same with text 432, for a battle-soccer challenge.
class CBattleSoccerMsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// Texts 427 and 428 over a field of 20 characters; OK sends C1 53 with the target member's name and
// the typed password.
class CGuildBreakPasswordMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
public:
    bool SetLayout() override;
};

// Texts 1363 to 1366; OK asks for the password.
class CGuildBreakMsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// Text 1270 alone: a guild that leads its union cannot break up.
class CGuildOutPerson : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// Text 1367 with the target's name and 1369; OK asks for the password.
class CGuildPerson_Get_Out : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// The window adds the lines; OK sends C1 E1 03 00 with the target's name.
class CGuildPerson_Cancel_Position_MsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// The window adds the lines; OK accepts the pending relationship, Cancel and the close refuse it.
class CGuildRelationShipMsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// Text 1423 with the union guild's name and 1369; OK sends C1 EB 01 with that name.
class CUnionGuild_Break_MsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

// Text 1271 alone: the leading guild cannot leave its union.
class CUnionGuild_Out_MsgBoxLayout : public GuildCommonLayout {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B

// C1 E6 [type][kind][result][key high][key low].
void SendRequestGuildRelationshipAnswer(const uint8_t pending[4], bool accept);
