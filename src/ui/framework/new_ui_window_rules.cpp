// The opening and closing rules of the game scene's windows by interface id, and the hide lists.
#include "core/debug_console.h"
#include "net/packet_builder.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

namespace {
// Flags that HideNpcWindows drops. Dropping a flag skips the window's close step, so an id whose
// close must do more than vanish needs its own handling, as 80 has.
constexpr int kNpcHideFlags[] = {9,  8,  12, 14, 15, 11, 4,  5,  3,  23, 22, 10, 6,  29,
                                 63, 67, 59, 60, 74, 69, 70, 71, 75, 76, 80, 81, 84};
// Adds 30 to the list above and leaves out 80 and 81, so HideNpcWindowsAndFriend does not touch
// those two.
constexpr int kNpcAndFriendHideFlags[] = {9,  8,  12, 14, 15, 11, 4,  5,  3,  23, 22, 10, 6,
                                          29, 30, 63, 67, 59, 60, 74, 69, 70, 71, 75, 76, 84};
constexpr int kInfoHideFlags[] = {3, 10, 6, 59, 60, 75, 80, 81};
// Each of these goes through Hide with its full close rules, not by flag. Window 7 is absent
// because CloseInteractionWindows handles it first.
constexpr int kInteractionWindows[] = {8, 21, 5, 12, 22, 19, 20, 30, 14, 15, 63, 67, 74, 69, 70, 71, 61, 62, 76};
constexpr int kMacroWindow = 80;
constexpr int kInventory = 13;
constexpr int kExpansion = 84;

// Ids whose Hide runs the window's own close step and nothing else.
bool HasPlainCloseStep(int id) {
    // RunHideSteps asks this before its switch, so a case added there for an id listed here would
    // never run. The close step's answer is dropped for these ids, so they cannot refuse to close.
    switch (id) {
    case 3: case 4: case 5: case 6: case 10: case 11: case 19: case 20: case 21: case 22: case 23: case 24:
    case 25: case 26: case 32: case 33: case 36: case 37: case 38: case 39: case 44: case 45: case 48: case 51:
    case 53: case 56: case 57: case 59: case 60: case 63: case 64: case 65: case 67: case 68: case 69: case 70:
    case 71: case 72: case 73: case 74: case 75: case 76: case 80: case 84:
        return true;
    default:
        return false;
    }
}

// Ids whose Show runs the window's own open step and nothing else.
bool HasPlainOpenStep(int id) {
    // Tested before the switch in RunShowSteps, so an id belongs in one place or the other. An id
    // in neither, such as 81, is shown by its flag alone.
    switch (id) {
    case 33: case 35: case 39: case 44: case 48: case 51: case 53: case 56: case 57: case 59: case 60: case 63:
    case 64: case 65: case 67: case 68: case 71: case 72: case 73: case 76: case 82: case 83:
        return true;
    default:
        return false;
    }
}
}  // namespace

// The steps the rules are made of.
void CNewUISystem::FlagOn(int id) { m_pNewUIMng->Show(id, true); }
// Changes visibility without any open or close rule. The manager pointer is not tested here, so
// callers must have done that.
void CNewUISystem::FlagOff(int id) { m_pNewUIMng->Show(id, false); }

void CNewUISystem::OpenStep(int id) {
    if (VORN3B::CNewUIEmptyWindow* w = GetNewUIWindow(id)) w->OpeningProcess();
}

// An id with no window counts as closed. False means the window refuses to close; only the rules
// for 8, 9 and 13 heed it.
bool CNewUISystem::CloseStep(int id) {
    VORN3B::CNewUIEmptyWindow* w = GetNewUIWindow(id);
    return !w || w->ClosingProcess();
}

void CNewUISystem::Menu(int button, int state) { SetMenuButtonState(button, state); }

void CNewUISystem::MoveWindow(int id, int x, int y) {
    if (VORN3B::CNewUIEmptyWindow* w = GetNewUIWindow(id)) w->SetPos(x, y);
}

void CNewUISystem::PlaceHudWindows() { ::PlaceHudWindows(GetFreeScreenWidth()); }

void CNewUISystem::ExpansionOff() {
    // Works on the step and the flag directly instead of calling Hide, so the Hide that is already
    // running places the HUD once, at its end.
    if (!IsVisible(kExpansion)) return;
    CloseStep(kExpansion);
    FlagOff(kExpansion);
}

void CNewUISystem::HideIfOpen(int id) {
    // The test matters because Hide does not make it: hiding a closed window would still run its
    // close step and reset its menu button.
    if (IsVisible(id)) Hide(id);
}

void CNewUISystem::Show(int id) {
    if (!m_pNewUIMng) return;
    // No window opens while the in-game shop is open.
    if (IsVisible(66)) return;
    // The steps come before the flag because they may clear it: Show(3) runs HideNpcWindows, which
    // turns off 3 itself, and FlagOn then turns it on.
    RunShowSteps(id);
    FlagOn(id);
    PlaceHudWindows();
    // Tested last, since a Hide inside the steps may just have turned 48 and 43 back on.
    if (IsBesideWindowOpen()) {
        FlagOff(48);
        FlagOff(43);
    }
    // The move list's translucent panel lies over the position strip, whose texts would show through it.
    if (IsVisible(2)) FlagOff(48);
}

void CNewUISystem::RunShowSteps(int id) {
    if (HasPlainOpenStep(id)) {
        OpenStep(id);
        return;
    }
    switch (id) {
    case 1:
        Menu(3, 1);
        OpenFriendList();
        break;
    case 2:
        Hide(36), Hide(37), Hide(38);
        OpenStep(id);
        break;
    case 36: case 37: case 38:
        // 2, 36, 37 and 38 exclude one another: Show(37) hides 2, 36 and 38 and skips itself.
        for (int other : {2, 36, 37, 38})
            if (other != id) Hide(other);
        OpenStep(id);
        break;
    case 3: case 5: case 6: case 10: case 19: case 20: case 22: case 23: case 24: case 25: case 26: case 62:
    case 69: case 74: case 80:
        HideNpcWindows();
        OpenStep(id);
        break;
    case 15: case 21: case 58:
        HideNpcWindows();
        break;
    case 29:
        HideNpcWindowsAndFriend();
        break;
    case 4:
        HideInfoWindows();
        // Hiding 16 already takes 11 along, so the last call matters only when 11 is open without
        // 16.
        HideIfOpen(16), HideIfOpen(kInventory), HideIfOpen(11);
        OpenStep(id);
        break;
    case 7: case 8:
        HideNpcWindows();
        // HideNpcWindows has just hidden the inventory and reset menu button 2, so both are turned
        // on again after it. The flag alone is set, so the inventory's own open rules, which hide
        // other windows, do not run.
        FlagOn(kInventory);
        Menu(2, 1);
        break;
    case 9: case 12: case 61:
        HideNpcWindows();
        OpenStep(id);
        FlagOn(kInventory);
        Menu(2, 1);
        break;
    case 11:
        // 11 opens together with 16, which is flagged on below; hiding 16 later hides 11 too.
        HideIfOpen(kInventory), HideIfOpen(4);
        HideInfoWindows();
        FlagOn(16);
        Menu(1, 1);
        OpenStep(id);
        break;
    case 13:
        HideInfoWindows();
        Menu(2, 1);
        // Beside 16 the inventory stands at x 260. Otherwise it stays at 450, where its last hide
        // put it.
        if (IsVisible(16)) MoveWindow(kInventory, 260, 0);
        HideIfOpen(4);
        OpenStep(id);
        break;
    case 14:
        // With the expansion open, the inventory and the expansion stay and only 16 makes room.
        // HideNpcWindows would close both, so it is kept for the other branch.
        if (IsVisible(kExpansion)) {
            Hide(16);
            ArrangeBesideInventory(14);
        } else {
            HideNpcWindows();
            FlagOn(kInventory);
        }
        Menu(2, 1);
        UpdateShopButtonLock();
        break;
    case 16:
        HideInfoWindows();
        Menu(1, 1);
        // An open inventory moves aside to 260 and stays; only without it is window 4 hidden.
        if (IsVisible(kInventory)) MoveWindow(kInventory, 260, 0);
        else HideIfOpen(4);
        OpenStep(id);
        break;
    case 45:
        HideIfOpen(33);
        OpenStep(id);
        break;
    case 34:
        OpenStep(id);
        Menu(4, 1);
        break;
    case 66:
        CvaskConsoleDebug::GetInstance()->Write(4, "InGameShopStatue.Txt CallStack - CNewUISystem.Show()\r\n");
        // Runs before the flag of 66 goes on. From then on Show returns at its first test,
        // whatever the id, until 66 is hidden.
        HideAll();
        OpenStep(id);
        break;
    case 70:
        HideIfOpen(kInventory);
        // The later move wins: if 4 and 16 are both open, 70 goes to 450 and then to 260, beside
        // 16.
        if (IsVisible(4)) {
            Hide(4);
            MoveWindow(70, 450, 0);
        }
        if (IsVisible(16)) MoveWindow(70, 260, 0);
        OpenStep(id);
        break;
    case 75:
        HideNpcWindows();
        OpenStep(id);
        MoveWindow(75, 450, 0);
        break;
    case 84:
        // On false the windows are cleared and the inventory is turned on by flag. That also
        // clears the flag of 84, which Show sets again after the steps.
        if (!ArrangeBesideInventory(0)) {
            HideNpcWindows();
            FlagOn(kInventory);
            Menu(2, 1);
        }
        // The inventory lays out its panel when placed again where it stands.
        if (VORN3B::CNewUIEmptyWindow* inventory = GetNewUIWindow(kInventory))
            inventory->SetPos(inventory->GetX(), inventory->GetY());
        OpenStep(id);
        break;
    default:
        break;
    }
}

void CNewUISystem::Hide(int id) {
    if (!m_pNewUIMng) return;
    // A refusal leaves the flag on and the HUD where it is. It can come from 8 or 9, or from 13
    // when one of those two is open with it.
    if (!RunHideSteps(id)) return;
    FlagOff(id);
    PlaceHudWindows();
    // 43 returns as soon as no window stands beside, but 48 also waits until the move list, 2, is
    // closed.
    if (!IsBesideWindowOpen()) {
        if (!IsVisible(2)) FlagOn(48);
        FlagOn(43);
    }
}

bool CNewUISystem::RunHideSteps(int id) {
    if (HasPlainCloseStep(id)) {
        CloseStep(id);
        return true;
    }
    switch (id) {
    case 1:
        Menu(3, 0);
        CloseFriendWindows();
        return true;
    case 2:
        CloseStep(10);
        return true;
    case 7:
    case 8:
    case 12:
        // Only 8 may refuse; 7 and 12 go on whatever their close step says. The test precedes the
        // changes, so a refused close leaves the button and the inventory alone.
        if (!CloseStep(id) && id == 8) return false;
        Menu(2, 0);
        // Hide(13) here would find this window still visible and end it a second time.
        FlagOff(kInventory);
        ExpansionOff();
        return true;
    case 9:
        // Asked first, so a refusal leaves the menu button and the inventory as they were.
        if (!CloseStep(id)) return false;
        Menu(2, 0);
        FlagOff(kInventory);
        return true;
    case 13:
        Menu(2, 0);
        // The windows that stand with the inventory close before it. Each gets its step and flag
        // directly, because Hide on 8, 9 or 12 would turn the inventory off from inside its own
        // close. If 9 or 8 refuses, the inventory stays open.
        if (IsVisible(9)) {
            if (!CloseStep(9)) return false;
            FlagOff(9);
        }
        if (IsVisible(12)) CloseStep(12), FlagOff(12);
        if (IsVisible(14)) FlagOff(14);
        if (IsVisible(15)) CloseStep(15), FlagOff(15);
        if (IsVisible(8)) {
            if (!CloseStep(8)) return false;
            FlagOff(8);
        }
        if (IsVisible(7)) {
            // Closing the inventory during a trade cancels the trade; 7 then goes by flag, without
            // its close step.
            SendTradeCancel();
            FlagOff(7);
        }
        if (IsVisible(61)) CloseStep(61), FlagOff(61);
        if (IsVisible(62)) CloseStep(62), FlagOff(62);
        ExpansionOff();
        // Back to the default place, so the next opening starts from 450 unless 16 moves it.
        MoveWindow(kInventory, 450, 0);
        CloseStep(kInventory);
        return true;
    case 14:
    case 15:
        CloseStep(id);
        // The inventory stays open and returns to its default place.
        MoveWindow(kInventory, 450, 0);
        return true;
    case 16:
        Menu(1, 0);
        if (IsVisible(kInventory)) MoveWindow(kInventory, 450, 0);
        // 11 cannot stay without 16, and an open inventory or 70 moves back from 260 to 450.
        HideIfOpen(11);
        if (IsVisible(70)) MoveWindow(70, 450, 0);
        return true;
    case 34:
        Menu(4, 0);
        return true;
    case 61:
    case 62:
        CloseStep(id);
        if (IsVisible(kInventory)) CloseStep(kInventory), FlagOff(kInventory);
        return true;
    case 66:
        CloseStep(id);
        Menu(0, 0);
        return true;
    default:
        return true;
    }
}

void CNewUISystem::Toggle(int id) {
    if (IsVisible(id)) Hide(id);
    else Show(id);
}

bool CNewUISystem::IsVisible(int id) const { return m_pNewUIMng && m_pNewUIMng->IsVisible(id); }

bool CNewUISystem::IsKeptOnHideAll(int id) {
    return id == 31 || (id >= 40 && id <= 57) || id == 59 || id == 60 || id == 64 || id == 65 || id == 68 ||
           id == 72 || (id >= 85 && id <= 111);
}

void CNewUISystem::HideAll() {
    if (!m_pNewUIMng) return;
    // Visibility is tested at each id because an earlier Hide may take later windows along: with 8
    // and 13 open, Hide(8) drops the flag of 13, and 13 is then skipped.
    for (int id = 1; id <= 111; ++id)
        if (!IsKeptOnHideAll(id) && IsVisible(id)) Hide(id);
}

void CNewUISystem::HideNpcWindows() {
    if (!m_pNewUIMng) return;
    // These two run their full rules before the loop drops flags. Hide(13) is what gives an open
    // 8, 9, 12 or 15 its close step and cancels a trade in 7; after the loop, those flags would be
    // gone and the steps missed.
    Hide(kInventory);
    Hide(16);
    for (int id : kNpcHideFlags) {
        if (id == kMacroWindow) CloseStep(id);
        FlagOff(id);
    }
}

void CNewUISystem::HideNpcWindowsAndFriend() {
    if (!m_pNewUIMng) return;
    // The friend list goes through Hide so that its menu button is reset and its windows close.
    Hide(1);
    Hide(kInventory);
    Hide(16);
    for (int id : kNpcAndFriendHideFlags) FlagOff(id);
}

void CNewUISystem::HideInfoWindows() {
    if (!m_pNewUIMng) return;
    // The inventory and 16 are not in this list, so callers that want them gone hide them
    // separately.
    for (int id : kInfoHideFlags) {
        if (id == kMacroWindow) CloseStep(id);
        FlagOff(id);
    }
}

void SendRequestTradeCancel() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x3D);
    engine.Send(true, false);
}

void CNewUISystem::CloseInteractionWindows() {
    if (!m_pNewUIMng) return;
    // The cancel request goes out before 7 is hidden. That Hide also drops the inventory and the
    // expansion.
    if (IsVisible(7)) {
        SendRequestTradeCancel();
        Hide(7);
    }
    for (int id : kInteractionWindows) HideIfOpen(id);
}

bool CNewUISystem::IsMixOrZedivezEntryOpen() const { return IsVisible(9) || IsVisible(29); }

bool CNewUISystem::IsMixStorageOrShopOpen() const {
    return IsVisible(9) || IsVisible(29) || IsVisible(8) || IsVisible(66);
}
