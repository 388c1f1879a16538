// The Zivad Ivodov arena's own weapons, given to every character in place of its own.
#include "world_modules/chaos_castle_weapons.h"

#include "characters/upcalls.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "ui/classic/new_ui_friend_window.h"

namespace {

// Empties the wing, helper and hand slots of a character in a Chaos Castle world, then arms the
// hands with fixed level 0 models picked by base class.
constexpr int kCloseWindow = 4;

void Clear(CharacterPart& part) {
    part.Type = -1;
    part.Level = 0;
}

void Give(CharacterPart& part, int model) {
    part.Type = static_cast<int16_t>(model);
    part.Level = 0;
}

}  // namespace

void SetChaosCastleWeapons(CHARACTER* c) {
    if (!c || !CMapManager::IsChaosCastle(g_MapManager.WorldActive)) return;
    Clear(c->Wing);
    Clear(c->Helper);
    for (CharacterPart& hand : c->Weapon) {
        Clear(hand);
        // Clear leaves Option1 alone, so the hands reset it here.
        hand.Option1 = 0;
    }
    if (VORN3B::CNewUIFriendWindow* friends = GetNewUIFriendWindow()) {
        const int nameInput = friends->GetAddFriendWindowId();
        // An id of 0 counts as no open name input, and nothing is posted.
        if (nameInput != 0) friends->PostWindowMessage(kCloseWindow, nameInput, nullptr);
    }
    switch (CCharacterManager::GetBaseClass(c->Class)) {
        case 0:
        case 5: Give(c->Weapon[0], 3702); break;
        case 1:
        case 3:
        case 4:
        case 6:
            // These classes carry the model in both hands; the other armed ones keep Weapon[1] at
            // -1.
            Give(c->Weapon[0], 1153);
            Give(c->Weapon[1], 1153);
            break;
        case 2: Give(c->Weapon[0], 3204); break;
        default: break;
    }
}
