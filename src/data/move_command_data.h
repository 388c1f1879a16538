// The move command list read from "Data\Local\movereq.bmd": destinations with their level and money.
#pragma once
#include <cstdint>
#include <list>

constexpr int MOVE_COMMAND_FILE_RECORD = 84;

struct MOVE_COMMAND_INFO {
    uint32_t index;  // low 16 bits: the destination number of the teleport request
    char name[32];
    char secondName[32];  // its upper-case form is what "/MOVE" matches
    uint32_t requiredLevel;
    uint32_t unused72;
    int32_t requiredMoney;
    uint32_t unused80;
    // Written by the move command window only.
    uint8_t enabled;
    uint8_t marked;
    uint8_t hovered;
};

void ReadMoveCommandRecord(const uint8_t* bytes, MOVE_COMMAND_INFO* out);
void WriteMoveCommandRecord(const MOVE_COMMAND_INFO& in, uint8_t* bytes);

namespace VORN3B {

class CMoveCommandData {
public:
    virtual ~CMoveCommandData();
    static CMoveCommandData* GetInstance();
    // Appends the file's entries; false when it cannot be opened.
    bool Load(const char* path);
    const std::list<MOVE_COMMAND_INFO*>& GetList() const { return m_List; }
    // Frees every entry (the destructor's work; tools and tests that load more than once use it).
    void Clear();

private:
    std::list<MOVE_COMMAND_INFO*> m_List;
};

}  // namespace VORN3B

using VORN3B::CMoveCommandData;

bool OpenMoveCommandData(const char* path);
