// The world modules as the character code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// Before each test every module declines, no event runs and no one duels.
// The equipment hooks: true, the module set the monster's equipment itself.
extern bool g_bKorvathSetsEquipment;
extern bool g_bCastleSiegeSetsEquipment;
// PickMonsterAction sets this action on the monster and answers true; -1 declines.
extern int g_iPickedMonsterAction;
extern bool g_bCastleSiegeChoosesAction;
extern bool g_bMonsterSoundHandled;
extern bool g_bMonsterEffectsHandled;
extern bool g_bMonsterTickHandled;
extern int g_iZedivezEventState;
extern int g_iZedivezDetailState;
extern bool g_bHolyItemHolder;
extern bool g_bZozAvuzWar;
// GetDuelistIndex answers g_iDuelSide for the record g_iDuelist, -1 for any other.
extern int g_iDuelist;
extern int g_iDuelSide;
// SpawnWorldMonster makes a record of g_iWorldMonsterModel at scale g_fWorldMonsterScale for the
// type g_iWorldMonsterType; null for every other type.
extern int g_iWorldMonsterType;
extern int g_iWorldMonsterModel;
extern float g_fWorldMonsterScale;

}  // namespace fakes
