// Socket items: the socket option tables of SocketItem.bmd, socket item kinds, totals and prices.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

struct ITEM;
struct OBJECT;

constexpr int SOCKET_TABLES = 3;
constexpr int SOCKET_RECORDS_PER_TABLE = 50;
constexpr size_t SOCKET_RECORD_FILE_SIZE = 104;
constexpr size_t SOCKET_FILE_SIZE = SOCKET_TABLES * SOCKET_RECORDS_PER_TABLE * SOCKET_RECORD_FILE_SIZE;
constexpr int MAX_SOCKETS = 5;
constexpr int SOCKET_LEVELS = 5;
constexpr int SOCKET_ELEMENTS = 6;
constexpr uint8_t SOCKET_EMPTY = 255;

enum SocketTable { SOCKET_TABLE_OPTIONS = 0, SOCKET_TABLE_BONUS = 1, SOCKET_TABLE_COMBINATIONS = 2 };

struct SocketOptionRecord {
    int32_t optionId;  // which total the option feeds; in the combination table the record's number
    int32_t element;   // 1 to 6
    char name[64];
    uint8_t valueKind;  // 1 to 5
    uint8_t unused73[3];
    int32_t values[SOCKET_LEVELS];
    uint8_t elementsNeeded[SOCKET_ELEMENTS];  // combinations: filled sockets per element
    uint8_t unused102[2];
};

void ReadSocketRecord(const uint8_t* bytes, SocketOptionRecord* out);
void WriteSocketRecord(const SocketOptionRecord& in, uint8_t* bytes);

// Socket item types and the seed, sphere and seed-sphere kinds of group 12.
bool IsSocketItemType(int type);
bool IsSeedType(int type);
bool IsSphereType(int type);
bool IsSeedSphereType(int type);
// Element class 0 to 5 of a socket option index.
int GetSocketElementClass(int option);
// First socket option index of an element index 0 to 5.
int GetSocketElementBase(int elementIndex);

namespace VORN4A {

class CSocketItemMgr {
public:
    CSocketItemMgr();
    virtual ~CSocketItemMgr() = default;

    // Reads the three tables; a missing file takes the fatal data-file path.
    void Load(const char* path);
    // The loader's body over the file's bytes: records past a short file stay zero.
    void LoadFromBytes(const uint8_t* data, size_t size);

    bool IsSocketItem(const ITEM* item) const;
    bool IsSocketItemModel(const OBJECT* object) const;
    uint8_t GetSocketGemGrade(const ITEM* item) const;
    int GetSocketOptionValue(const ITEM* item, int socket) const;

    // A record of a table, or null out of range.
    const SocketOptionRecord* GetRecord(int table, int record) const;
    int GetCombinationCount() const { return m_iCombinationCount; }

    static int ComputeSocketValue(int kind, int value);
    // "+%d%%" for kind 2, "+%d" for kinds 1, 3, 4, 5; other kinds leave out unchanged.
    static void FormatSocketValue(std::string& out, int kind, int value);
    void GetOptionText(std::string& out, int option, int level) const;
    void GetOptionName(std::string& out, int table, int record) const;
    void GetSeedSphereValueText(std::string& out, int table, int record, const ITEM* item) const;

    // Socket lines of an item's tooltip, and the tooltip of seeds, spheres and seed spheres, written
    // into the tooltip line buffer from line on; both return the next free line.
    int AppendSocketTooltip(const ITEM* item, int line) const;
    int AppendSocketOptionLines(const ITEM* item, int line) const;

    // Called in this order by the attribute recalculation, which then reads the totals.
    void UpdateSocketCombinations();
    void CalculateSocketTotals();
    bool HasBonusText() const { return !m_ActiveCombinations.empty(); }
    // The inventory's box of the combinations the equipped sockets complete, beside (x, y).
    void RenderBonusText(int x, int y) const;
    const std::list<int>& GetActiveCombinations() const { return m_ActiveCombinations; }

    // The socket part of an item's price.
    int64_t CalcSocketPrice(const ITEM* item, int64_t price) const;

    // Totals 1 to 13; total 8 is the multiplier (DefenseRateFactor), 0 here.
    int Total(int n) const { return (n >= 1 && n <= 13 && n != 8) ? m_Totals[n] : 0; }
    float DefenseRateFactor() const { return m_fTotal8; }

private:
    int32_t m_Totals[14] = {};
    float m_fTotal8 = 1.0f;
    SocketOptionRecord m_Tables[SOCKET_TABLES][SOCKET_RECORDS_PER_TABLE];
    int m_iCombinationCount = 0;
    std::list<int> m_ActiveCombinations;
};

}  // namespace VORN4A

extern VORN4A::CSocketItemMgr g_SocketItemMgr;
