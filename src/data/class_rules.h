// Class rules of characters by class byte and item type: class steps, skins and names, bows and
// ammunition, the hero's wings and the damage ranges a skill shows for the hero.
#pragma once
#include <cstdint>

struct CHARACTER;

// The one reader of the class byte: client form bits 0..2 base class, bit 3 second class, bit 4 third.
// It holds no data, so every query is static and may be called on g_CharacterManager or on the class.
class CCharacterManager {
public:
    virtual ~CCharacterManager() = default;

    // Server form: bits 5..7 base class, bit 4 second class, bit 3 third class.
    static uint8_t ClassFromServerByte(uint8_t serverByte);
    static int GetBaseClass(uint8_t classByte) { return classByte & 7; }
    static int IsSecondClass(uint8_t classByte) { return (classByte >> 3) & 1; }
    static int IsThirdClass(uint8_t classByte) { return (classByte >> 4) & 1; }
    static int IsThirdClassByte(int value) { return IsThirdClass(static_cast<uint8_t>(value)); }
    static int IsClassGroup25(uint8_t classByte);
    static int GetClassGrade(uint8_t classByte);
    // 0..17: the index of class names and body skins.
    static int GetClassStep(uint8_t classByte);
    // The text-table name of the class step ("" when the table lacks it).
    static const char* GetClassName(uint8_t classByte);
    static int GetSkinIndex(uint8_t classByte);
    // 1 bow in the left hand, 2 crossbow in the right hand, 0 neither (the left hand is asked first).
    static int GetBowHand(const CHARACTER* character);
    static int GetHeroBowHand();
    // Item type -> 1 bow, 2 crossbow, 0 otherwise.
    static int GetBowKind(int type);
    // The hand whose ammunition matches the hero's bow (1) or crossbow (2); 0 without ammunition.
    static int GetHeroAmmoHand();
    static bool IsHeroWearingWings();
    static void GetHeroSkillDamageRange(int skill, int* minimum, int* maximum);
    // Writes nothing unless the hero's base class is 5.
    static void GetClass5SkillDamageRange(int skill, int* minimum, int* maximum);
    static void GetSkillBaseDamageRange(int skill, int* minimum, int* maximum);
};

// The wing and cape types that count as worn wings (flight, the gates and the tower): the list of
// IsWingItem with type 6360 as well.
bool IsWornWingType(int type);

extern CCharacterManager g_CharacterManager;
