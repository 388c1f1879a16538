// Class rules of characters by class byte and item type (least form: class, grade, bow kind).
#pragma once
#include <cstdint>

class CCharacterManager {
public:
    static int GetBaseClass(uint8_t classByte) { return classByte & 7; }
    static int IsSecondClass(uint8_t classByte) { return (classByte >> 3) & 1; }
    static int IsThirdClass(uint8_t classByte) { return (classByte >> 4) & 1; }
    static int IsThirdClassByte(int value) { return IsThirdClass(static_cast<uint8_t>(value)); }
    static int GetClassGrade(uint8_t classByte);
    // Item type -> 1 bow, 2 crossbow, 0 otherwise.
    static int GetBowKind(int type);
};
