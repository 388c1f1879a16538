// The creation rows of the NPCs, the player-look characters and the special objects the server sends as monsters.
#include "characters/creation_table.h"

// type, model, name, scale, right, level, left, level, blend, hidden, variant, skin, flags
const CreationRow g_NpcCreationRows[] = {
    {100, 39, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {101, 40, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {102, 51, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {103, 25, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {106, 51, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {152, 232, "", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {153, 232, "", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {154, 232, "", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {155, 232, "", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {156, 232, "", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {157, 232, "", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {158, 232, "", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {200, 288, nullptr, 1.8f, -1, 0, -1, 0, 2, kKeep, 1, -1, 0},
    {204, 1071, "\xBC\xAE\xBB\xF3", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 석상
    {205, 1072, "\xC1\xA6\xB4\xDC""1", 0.0f, -1, 0, -1, 0, kKeep, -2, -1, -1, 0},  // 제단1
    {206, 1073, "\xC1\xA6\xB4\xDC""2", 0.0f, -1, 0, -1, 0, kKeep, -2, -1, -1, 0},  // 제단2
    {207, 1074, "\xC1\xA6\xB4\xDC""3", 0.0f, -1, 0, -1, 0, kKeep, -2, -1, -1, 0},  // 제단3
    {208, 1075, "\xC1\xA6\xB4\xDC""4", 0.0f, -1, 0, -1, 0, kKeep, -2, -1, -1, 0},  // 제단4
    {209, 1076, "\xC1\xA6\xB4\xDC""5", 0.0f, -1, 0, -1, 0, kKeep, -2, -1, -1, 0},  // 제단5
    {224, 1066, "\xB1""a\xC0\xA7\xBA\xB4", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},  // 켥위병
    {226, 1054, "\xC1\xB6\xB7\xC3\xBB\xE7 NPC", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 조련사 NPC
    {229, 1129, "\xB8\xBB\xB7\xD0", 0.0f, 2680, 8, -1, 0, kKeep, kKeep, -1, -1, 0},  // 말론
    {230, 1012, "\xB7\xCE\xB7\xA3\xC3\xDF\xB0\xA1\xBB\xF3\xC0\xCE", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 로랜추가상인
    {231, 1053, "\xB5\xA5\xBA\xF1\xC3\xDF\xB0\xA1\xBB\xF3\xC0\xCE", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 데비추가상인
    {232, 1051, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {233, 1052, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {234, 629, nullptr, 1.5f, 3697, 4, -1, 0, kKeep, kKeep, -1, -1, 0},
    {235, 1050, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {236, 1129, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, 8, 245, 0},
    {237, 1025, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {238, 1024, nullptr, 0.0f, -1, 0, -1, 0, 1, kKeep, -1, -1, 0},
    {239, 1023, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {240, 1022, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {241, 1021, "\xB8\xB6\xBD\xBA\xC5\xCD", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마스터
    {242, 1019, "\xB6\xF3\xB6\xF3 \xBF\xE4\xC1\xA4", 0.0f, -1, 0, -1, 0, 1, kKeep, -1, -1, 0},  // 라라 요정
    {243, 1020, "\xC0\xE5\xC0\xCE", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 장인
    {244, 1016, "\xBC\xFA\xC1\xFD\xB8\xB6\xB4\xE3", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 술집마담
    {245, 1018, "\xB8\xB6\xB9\xFD\xBB\xE7", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법사
    {246, 1017, "\xB9\xAB\xB1\xE2\xBB\xF3\xC0\xCE", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 무기상인
    {247, 1129, "\xB0\xE6\xBA\xF1\xBA\xB4", 0.0f, 3196, 0, 3192, 0, kKeep, kKeep, -1, -1, 0},  // 경비병
    {248, 1012, "\xB6\xB0\xB5\xB9\xC0\xCC \xBB\xF3\xC0\xCE", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 떠돌이 상인
    {249, 1129, "\xB0\xE6\xBA\xF1\xBA\xB4", 0.0f, 2680, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 경비병
    {250, 1012, "\xB6\xB0\xB5\xB9\xC0\xCC \xBB\xF3\xC0\xCE", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 떠돌이 상인
    {251, 1014, "\xB4\xEB\xC0\xE5\xC0\xE5\xC0\xCC \xC7\xD1\xBD\xBA", 0.95f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 대장장이 한스
    {253, 1013, "\xB9\xB0\xBE\xE0\xC6\xC4\xB4\xC2 \xBC\xD2\xB3\xE0", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 물약파는 소녀
    {254, 1015, "\xB8\xB6\xB9\xFD\xBB\xE7 \xC6\xC4\xBD\xC3", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법사 파시
    {255, 1011, "\xBC\xFA\xC1\xFD\xB8\xB6\xB4\xE3 \xB8\xAE\xBE\xC6\xB8\xD5", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 술집마담 리아먼
    {256, 1068, "\xBC\xBC\xB8\xA3\xBA\xF1\xBD\xBA", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 세르비스
    {257, 1129, "\xC6\xE4\xC0\xCC\xBE\xC6", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 페이아
    {258, 1129, "HelperName", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {259, 1056, "KorvathShop", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {368, 1079, "\xC1\xA6\xB7\xC3\xC0\xC7\xC5\xBE""NPC", 2.5f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kNoShadow},  // 제련의탑NPC
    {369, 1080, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {370, 1081, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {371, 1129, "HelperName", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {372, 1129, "\xBF\xA4\xB8\xAE\xC6\xAE \xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 0.95f, -1, 0, -1, 0, kKeep, kKeep, -1, 247, 0},  // 엘리트 해골전사
    {373, 1129, "\xC0\xE8 \xBF\xC0\xB7\xA3\xC5\xCF", 0.95f, -1, 0, -1, 0, kKeep, kKeep, -1, 248, 0},  // 잭 오랜턴
    {374, 1129, "\xC5\xA9\xB8\xAE\xBD\xBA\xB8\xB6\xBD\xBA \xB0\xC9", 0.85f, -1, 0, -1, 0, kKeep, kKeep, -1, 198, 0},  // 크리스마스 걸
    {375, 1129, "ChaosCard", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {376, 1057, "\xB0\xF8\xBC\xBA NPC", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 공성 NPC
    {377, 1058, "\xB0\xF8\xBC\xBA NPC", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 공성 NPC
    {378, 1129, "GameMaster", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, 194, 0},
    {379, 1082, "WeddingNPC", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kNoShadow},
    {406, 1083, "\xBB\xE7\xC1\xA6\xB5\xA5\xBA\xF3", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 사제데빈
    {407, 1084, "\xBF\xFE\xBE\xEE\xBF\xEF\xC7\xC1\xC4\xF5\xB7\xBC", 1.9f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 웨어울프쿼렐
    {408, 1085, "\xBC\xBA\xB9\xAE", 1.2f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kNoShadow},  // 성문
    {414, 1129, "HelperName", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {450, 1095, "\xBA\xA2\xB2\xC9\xC0\xC7\xC1\xA4\xB7\xC9", 0.65f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 벚꽃의정령
    {451, 1096, "\xBA\xA2\xB2\xC9\xB3\xAA\xB9\xAB", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kNoShadow},  // 벚꽃나무
    {452, 1097, "\xBD\xC3\xB5\xE5\xB8\xB6\xBD\xBA\xC5\xCD", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 시드마스터
    {453, 1098, "\xBD\xC3\xB5\xE5\xBF\xAC\xB1\xB8\xB0\xA1", 0.9f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 시드연구가
    {464, 1129, "\xC3\xCA\xB1\xE2\xC8\xAD \xB5\xB5\xBF\xEC\xB9\xCC", 0.0f, 3196, 0, 3192, 0, kKeep, kKeep, -1, -1, 0},  // 초기화 도우미
    {468, 1099, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {469, 1100, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {470, 1101, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {471, 1102, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {472, 1103, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {473, 1104, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {474, 1105, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {475, 1106, "little santa", 0.43f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {477, 1107, "Unknown", 1.3f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kSubType100},
    {478, 1068, "Unknown", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {479, 1112, "Unknown", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {492, 1113, "Unknown", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kSubType100},
    {503, 1129, "Unknown", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, 537, 0},
    {540, 1114, "Unknown", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {541, 1115, "Unknown", 2.3f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {542, 1116, "Unknown", 3.3f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {543, 1117, "Unknown", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {544, 1118, "Unknown", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {545, 1119, "Unknown", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {546, 1120, "Unknown", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {547, 1121, "Unknown", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {548, 1129, "Unknown", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, 555, 0},
    {566, 1122, "Unknown", 0.93f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {567, 1123, "Unknown", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {568, 1124, "\xB6\xB0\xB5\xB9\xC0\xCC\xBB\xF3\xC0\xCE \xC0\xDA\xC0\xCC\xB7\xCE", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kSubType100},  // 떠돌이상인 자이로
    {698, 1126, "Tournament Master", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {699, 1125, "Party Search", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {700, 1127, "QuestMaster", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
};
// Computed from the table itself, so adding or removing a row needs no change here. It has to stay
// below the table in the same file, because sizeof needs the array's full size, which an extern
// declaration without a bound doesn't give. The count is a limit for row positions, not for type
// numbers: the types have gaps, for example from 106 to 152, so a row is identified by its first
// column and not by its index. The cast turns the unsigned size_t quotient into an int.
const int g_NpcCreationRowCount = static_cast<int>(sizeof g_NpcCreationRows / sizeof g_NpcCreationRows[0]);
