// The creation rows of the monsters: the monster models (610 and up) and the skeleton monsters on the player body.
#include "characters/creation_table.h"

#include <algorithm>

// type, model, name, scale, right, level, left, level, blend, hidden, variant, skin, flags
const CreationRow g_MonsterCreationRows[] = {
    {0, 610, "\xBC\xD2\xBB\xD4\xC0\xFC\xBB\xE7", 0.8f, 1655, 0, -1, 0, kKeep, 0, -1, -1, 0},  // 소뿔전사
    {1, 611, "\xC7\xCF\xBF\xEE\xB5\xE5", 0.85f, 1141, 0, -1, 0, kKeep, 0, -1, -1, 0},  // 하운드
    {2, 612, "Unknown2", 0.5f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {3, 619, "\xB0\xC5\xB9\xCC", 0.4f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 거미
    {4, 610, "\xBC\xD2\xBB\xD4\xC0\xFC\xBB\xE7 \xB4\xEB\xC0\xE5", 1.15f, 2680, 0, -1, 0, kKeep, kKeep, 1, -1, 0},  // 소뿔전사 대장
    {5, 611, "\xC7\xEF\xC7\xCF\xBF\xEE\xB5\xE5", 1.1f, 1144, 0, 4218, 0, kKeep, 1, 1, -1, 0},  // 헬하운드
    {6, 614, "\xB8\xAE\xC4\xA1", 0.85f, 3699, 0, -1, 0, kKeep, kKeep, 0, -1, 0},  // 리치
    {7, 615, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE", 1.6f, 1651, 0, 1651, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트
    {8, 610, "\xC6\xF7\xC0\xCC\xC1\xF0 \xBC\xD2\xBB\xD4\xC0\xFC\xBB\xE7", 1.0f, 2681, 0, -1, 0, kKeep, kKeep, 2, -1, 0},  // 포이즌 소뿔전사
    {9, 614, "\xBD\xE3\xB4\xF5 \xB8\xAE\xC4\xA1", 1.1f, 3700, 0, -1, 0, kKeep, kKeep, 1, -1, 0},  // 썬더 리치
    {10, 613, "Unknown10", 0.8f, 1150, 0, -1, 0, kKeep, kKeep, 1, -1, 0},
    {11, 617, "\xB0\xED\xBD\xBA\xC6\xAE", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kNoBlood},  // 고스트
    {12, 616, "\xC0\xAF\xC3\xE6", 0.6f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 유충
    {13, 618, "\xC7\xEF\xBD\xBA\xC6\xC4\xC0\xCC\xB4\xF5", 1.1f, 3699, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 헬스파이더
    {14, 1129, "\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 0.95f, 1143, 0, 4213, 0, kKeep, kKeep, 0, 244, kNoBlood},  // 해골전사
    {15, 1129, "\xC7\xD8\xB0\xF1\xB1\xC3\xBC\xF6", 1.1f, -1, 0, 3187, 0, kKeep, kKeep, 1, 245, kNoBlood},  // 해골궁수
    {16, 1129, "\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7 \xB4\xEB\xC0\xE5", 1.2f, 1652, 0, 4215, 0, kKeep, kKeep, 1, 246, kNoBlood},  // 해골전사 대장
    {17, 620, "\xBD\xCE\xC0\xCC\xC5\xA9\xB7\xD3\xBD\xBA", 0.0f, 1657, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 싸이크롭스
    {18, 621, "\xB0\xED\xB8\xA3\xB0\xEF", 1.5f, 3701, 0, -1, 0, 1, kKeep, -1, -1, 0},  // 고르곤
    {19, 622, "\xBC\xB3\xC0\xCE", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 설인
    {20, 623, "\xBC\xB3\xC0\xCE \xB4\xEB\xC0\xE5", 1.4f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 설인 대장
    {21, 624, "\xBE\xCF\xBB\xEC\xC0\xDA", 0.95f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 암살자
    {22, 625, "\xBE\xF3\xC0\xBD\xB1\xAB\xB9\xB0", 0.0f, -1, 0, -1, 0, 0, kKeep, -1, -1, 0},  // 얼음괴물
    {23, 626, "\xC8\xA3\xB8\xD3\xB5\xE5", 1.15f, 1656, 0, 4219, 0, kKeep, kKeep, -1, -1, 0},  // 호머드
    {24, 627, "\xBF\xFA", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 웜
    {25, 628, "\xBE\xC6\xC0\xCC\xBD\xBA\xC4\xFD", 1.1f, 3698, 0, -1, 0, 2, kKeep, 3, -1, kUnlit},  // 아이스퀸
    {26, 629, "\xB0\xED\xBA\xED\xB8\xB0", 0.8f, 1649, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 고블린
    {27, 630, "\xB0\xED\xB8\xAE\xC0\xFC\xB0\xA5", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 고리전갈
    {28, 631, "\xC7\xB3\xB5\xAD\xC0\xCC\xB1\xAB\xB9\xB0", 0.8f, 2674, 0, -1, 0, 1, kKeep, -1, -1, 0},  // 풍뎅이괴물
    {29, 632, "\xC7\xE5\xC5\xCD", 0.95f, 3195, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 헌터
    {30, 633, "\xBD\xA3\xC0\xC7\xB1\xAB\xB9\xB0", 0.75f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 숲의괴물
    {31, 634, "\xBE\xC6\xB0\xEF", 1.3f, 1145, 0, 1145, 0, kKeep, kKeep, -1, -1, 0},  // 아곤
    {32, 635, "\xB5\xB9\xB1\xAB\xB9\xB0", 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 돌괴물
    {33, 629, "\xB0\xED\xBA\xED\xB8\xB0 \xB4\xEB\xC0\xE5", 1.2f, 2162, 0, 4210, 0, kKeep, kKeep, 1, -1, 0},  // 고블린 대장
    {34, 1129, "\xC0\xFA\xC1\xD6\xB9\xDE\xC0\xBA \xB9\xFD\xBB\xE7", 0.0f, 3702, 0, 4223, 0, kKeep, kKeep, -1, -1, 0},  // 저주받은 법사
    {35, 621, "\xB5\xA5\xBE\xB2 \xB0\xED\xB8\xA3\xB0\xEF", 1.3f, 1657, 0, 1657, 0, 1, kKeep, 2, -1, 0},  // 데쓰 고르곤
    {36, 638, "\xBD\xA6\xB5\xB5\xBF\xEC", 1.2f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 쉐도우
    {37, 636, "\xB5\xA5\xBA\xF4", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 데빌
    {38, 637, "\xB9\xDF\xB7\xCF", 1.6f, 2682, 9, -1, 0, kKeep, kKeep, -1, -1, 0},  // 발록
    {39, 638, "\xC6\xF7\xC0\xCC\xC1\xF0 \xBD\xA6\xB5\xB5\xBF\xEC", 1.2f, -1, 0, -1, 0, kKeep, kKeep, 1, -1, 0},  // 포이즌 쉐도우
    {40, 639, "\xB5\xA5\xBE\xB2 \xB3\xAA\xC0\xCC\xC6\xAE", 1.3f, 1151, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 데쓰 나이트
    {41, 640, "\xB5\xA5\xBE\xB2 \xC4\xAB\xBF\xEC", 1.1f, 2164, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 데쓰 카우
    {42, 641, "\xC4\xED\xB8\xA3\xB9\xDD", 1.3f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 쿠르반
    {43, 612, "\xC8\xB2\xB1\xDD\xB9\xF6\xC1\xF6\xB5\xE5\xB7\xA1\xB0\xEF", 0.7f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 황금버지드래곤
    {44, 641, "\xB5\xE5\xB7\xA1\xB0\xEF", 0.9f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 드래곤
    {45, 643, nullptr, 0.6f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {46, 644, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {47, 645, nullptr, 1.1f, 3198, 0, -1, 0, 0, kKeep, -1, -1, 0},
    {48, 646, nullptr, 1.4f, 3703, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {49, 647, nullptr, 1.0f, -1, 0, -1, 0, 5, kKeep, -1, -1, 0},
    {50, 648, nullptr, 1.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {51, 643, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, 1, -1, 0},
    {52, 645, nullptr, 1.4f, 3198, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {53, 649, "\xC5\xB8\xC0\xCC\xC5\xBA", 1.8f, -1, 0, -1, 0, 2, kKeep, -1, -1, kRibbons},  // 타이탄
    {54, 650, "\xBC\xD6\xC1\xAE", 1.1f, -1, 0, 3199, 0, kKeep, kKeep, -1, -1, 0},  // 솔져
    {55, 1129, "\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.4f, 2682, 0, -1, 0, kKeep, kKeep, 1, 244, kNoBlood},  // 해골전사
    {56, 1129, "\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 0.8f, 2681, 0, -1, 0, kKeep, kKeep, 0, 244, kNoBlood},  // 해골전사
    {57, 651, nullptr, 1.4f, 3199, 0, -1, 0, kKeep, kKeep, -1, -1, kRibbons},
    {58, 652, nullptr, 1.8f, 1153, 0, -1, 0, 2, kKeep, -1, -1, kRibbons},
    {59, 652, nullptr, 2.1f, 3705, 0, -1, 0, 2, kKeep, -1, 1, kRibbons},
    {60, 653, nullptr, 2.2f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kRibbons},
    {61, 654, nullptr, 1.5f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kRibbons},
    {62, 655, nullptr, 1.5f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kRibbons},
    {63, 654, nullptr, 1.9f, -1, 0, -1, 0, -2, kKeep, -1, -1, kRibbons},
    {64, 656, nullptr, 1.2f, -1, 0, 3188, 3, kKeep, 1, -1, -1, 0},
    {65, 657, nullptr, 1.3f, -1, 0, -1, 0, kKeep, 2, -1, -1, 0},
    {66, 658, nullptr, 1.7f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {67, 637, "\xB9\xDF\xB7\xCF", 1.6f, 2682, 9, -1, 0, kKeep, kKeep, -1, -1, 0},  // 발록
    {68, 659, nullptr, 1.4f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {69, 660, nullptr, 1.0f, -1, 0, -1, 0, 0, kKeep, -1, -1, 0},
    {70, 661, nullptr, 1.3f, -1, 0, -1, 0, -2, kKeep, -1, -1, kNoShadow},
    {71, 662, nullptr, 1.1f, 1155, 5, 4223, 0, 1, kKeep, -1, -1, 0},
    {72, 663, nullptr, 1.45f, 1154, 5, -1, 0, kKeep, kKeep, -1, -1, 0},
    {73, 664, nullptr, 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {74, 662, nullptr, 1.3f, 1155, 9, 4223, 9, 1, kKeep, -1, -1, 0},
    {75, 664, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {77, 665, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},
    {78, 629, "\xB0\xED\xBA\xED\xB8\xB0", 0.8f, 1649, 9, -1, 0, kKeep, kKeep, -1, -1, 0},  // 고블린
    {79, 641, "\xB5\xE5\xB7\xA1\xB0\xEF", 0.9f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 드래곤
    {80, 646, nullptr, 1.4f, 3704, 0, -1, 0, kKeep, kKeep, -1, -1, kExcellent},
    {81, 644, nullptr, 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {82, 652, nullptr, 1.8f, 1153, 0, -1, 0, 2, kKeep, -1, -1, kExcellent | kRibbons},
    {83, 651, nullptr, 1.4f, 3199, 0, -1, 0, kKeep, kKeep, -1, -1, kExcellent | kRibbons},
    {84, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {85, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {86, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {87, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {88, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {89, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {90, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {91, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {92, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {93, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {94, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {95, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {96, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {97, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {98, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {99, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {111, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {112, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {113, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {114, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {115, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {116, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {117, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {118, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {119, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {120, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {121, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {122, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {123, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {124, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {125, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {126, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {127, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {128, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {129, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {130, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {131, 671, "\xBC\xBA\xB9\xAE", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},  // 성문
    {132, 670, "\xBC\xBA\xC0\xDA\xC0\xC7\xBC\xAE\xB0\xFC", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},  // 성자의석관
    {133, 670, "\xBC\xBA\xC0\xDA\xC0\xC7\xBC\xAE\xB0\xFC", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},  // 성자의석관
    {134, 670, "\xBC\xBA\xC0\xDA\xC0\xC7\xBC\xAE\xB0\xFC", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kFixed},  // 성자의석관
    {135, 658, nullptr, 1.7f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {136, 657, nullptr, 1.3f, -1, 0, -1, 0, kKeep, 2, -1, -1, 0},
    {137, 656, nullptr, 1.2f, -1, 0, 3188, 5, kKeep, 1, -1, -1, 0},
    {138, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {139, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {140, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {141, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {142, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {143, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {150, 642, "\xB9\xDF\xB8\xAE", 0.12f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 발리
    {151, 650, "\xBC\xD6\xC1\xAE", 1.3f, -1, 0, 3199, 0, kKeep, kKeep, -1, -1, 0},  // 솔져
    {162, 680, nullptr, 0.9f, 1153, 0, 1153, 0, kKeep, kKeep, -1, -1, 0},
    {163, 681, nullptr, 0.9f, 3204, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {164, 680, nullptr, 0.9f, 1153, 0, 1153, 0, kKeep, kKeep, -1, -1, 0},
    {165, 681, nullptr, 0.9f, 3204, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {166, 680, nullptr, 0.9f, 1153, 0, 1153, 0, kKeep, kKeep, -1, -1, 0},
    {167, 681, nullptr, 0.9f, 3204, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {168, 680, nullptr, 0.9f, 1153, 0, 1153, 0, kKeep, kKeep, -1, -1, 0},
    {169, 681, nullptr, 0.9f, 3204, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {170, 680, nullptr, 0.9f, 1153, 0, 1153, 0, kKeep, kKeep, -1, -1, 0},
    {171, 681, nullptr, 0.9f, 3204, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {172, 680, nullptr, 0.9f, 1153, 0, 1153, 0, kKeep, kKeep, -1, -1, 0},
    {173, 681, nullptr, 0.9f, 3204, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {300, 655, nullptr, 1.5f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, kRibbons},
    {301, 662, nullptr, 1.3f, 1155, 9, 4223, 9, 1, kKeep, -1, -1, 0},
    {413, 737, "\xB4\xDE\xC5\xE4\xB3\xA2", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 달토끼
    {426, 680, nullptr, 0.9f, 1153, 0, 1153, 0, kKeep, kKeep, -1, -1, 0},
    {427, 681, nullptr, 0.9f, 3204, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {428, 657, nullptr, 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {429, 656, nullptr, 1.1f, -1, 0, 3188, 1, kKeep, kKeep, -1, -1, 0},
    {430, 669, "\xC8\xE6\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 1.0f, 1657, 0, 1657, 0, kKeep, kKeep, -1, -1, 0},  // 흑해골전사
    {431, 668, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\xBF\xC0\xBF\xEC\xB0\xC5", 0.8f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 자이언트오우거
    {432, 667, "\xBA\xD3\xC0\xBA\xC7\xD8\xB0\xF1\xB1\xE2\xBB\xE7", 1.19f, 2167, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 붉은해골기사
    {433, 672, "\xB8\xB6\xB9\xFD\xC7\xD8\xB0\xF1", 1.2f, 3697, 11, -1, 0, kKeep, kKeep, -1, -1, 0},  // 마법해골
    {466, 766, "\xC0\xFA\xC1\xD6\xB9\xDE\xC0\xBA \xB0\xED\xBA\xED\xB8\xB0", 0.9f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 저주받은 고블린
    {476, 765, "\xC0\xFA\xC1\xD6\xB9\xDE\xC0\xBA \xBB\xEA\xC5\xB8", 1.7f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},  // 저주받은 산타
    {493, 613, "Unknown", 0.8f, 1150, 0, -1, 0, kKeep, kKeep, 1, -1, 0},
    {494, 636, "Unknown", 1.1f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {495, 711, nullptr, 1.35f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {496, 662, nullptr, 1.1f, 1155, 5, 4223, 0, 1, kKeep, -1, -1, 0},
    {497, 719, "Unknown", 1.3f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {498, 725, nullptr, 1.3f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {499, 759, "Unknown", 1.5f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {500, 752, "Unknown", 0.95f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {501, 641, "Unknown", 0.88f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {502, 738, "Unknown", 0.95f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {701, 827, "Soul Reaper", 1.3f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {702, 828, "Demon Lord", 3.2f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {703, 738, "White Rabbit", 1.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {705, 674, "Virazu", 1.85f, -1, 0, 3708, 0, kKeep, kKeep, -1, -1, 0},
    {706, 674, "Mini Virazu", 0.85f, -1, 0, 3708, 0, kKeep, kKeep, -1, -1, 0},
    {707, 916, "1000 def", 2.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {708, 916, "1500 def", 2.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
    {709, 916, "2000 def", 2.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0},
};
// The size of the whole array divided by that of one row gives the number of rows, so a new row
// needs no second edit. The division works only here, where the full array is visible, and not on
// a pointer to it. The rows above must stay in ascending order of type with no type twice, because
// Search halves the range by that column. Gaps are allowed: 75 is followed by 77, and a request
// for 76 finds nothing in this table and goes on to the NPC rows.
const int g_MonsterCreationRowCount = static_cast<int>(sizeof g_MonsterCreationRows / sizeof g_MonsterCreationRows[0]);

namespace {

// Stands in for a type that neither table lists. It names model 610 and otherwise holds the values
// ApplyRow passes over: null name, scale 0, -1 for both weapons, kKeep for both mesh columns, -1
// for variant and skin, no flags. The record therefore keeps what CreateCharacter gave it, and the
// two weapon levels are never applied. The 0 in the first column is not a match for type 0, which
// has its own row at the head of the table with scale 0.8 and weapon 1655.
const CreationRow kDefaultRow = {0, 610, nullptr, 0.0f, -1, 0, -1, 0, kKeep, kKeep, -1, -1, 0};

// Binary search in one table, shared by the monster and the NPC rows. The rows must ascend by type
// and count must be their exact number; on unsorted rows the search can miss a type that is
// present. The answer points into the table itself, so it stays valid for the whole run and must
// not be freed, and it is null when the type is absent. A count of 0 also gives null. A table of
// fewer than 256 rows takes about eight comparisons.
const CreationRow* Search(const CreationRow* rows, int count, int type) {
    // One past the last row: a limit to compare against, never a row to read. With a count of 0 it
    // equals rows, and the search ends at once.
    const CreationRow* end = rows + count;
    // Finds the first row whose type is not below the one asked for, which is not yet a match. For
    // 75 that is the row of 75; for 76 it is the row of 77, as 75 < 76 holds and 77 < 76 does not;
    // for 800 every row of the monster table is below, and the result is end. lower_bound calls
    // the comparison with the row first and the number second, so the two parameters cannot change
    // places, and no dummy row has to be built to hold the number.
    const CreationRow* it =
        std::lower_bound(rows, end, type, [](const CreationRow& row, int t) { return row.type < t; });
    // The test against end comes first because end must not be dereferenced; the order of the two
    // conditions matters. The equality test then sorts out the near misses: a search of the
    // monster rows for 76 stops at 77 and gives null, a negative type stops at the row of type 0
    // and gives null, and 75 gives the address of its own row.
    return it != end && it->type == type ? it : nullptr;
}

// The single lookup behind both public functions, so they cannot disagree on whether a type is
// listed. It gives null for an unknown type and leaves the choice of a default to FindCreationRow;
// returning the default from here would make HasCreationRow true for every number. It changes
// nothing, and asking again for the same type gives the same row.
const CreationRow* FindOwnRow(int type) {
    // The monster rows take precedence: if a type stood in both tables, the NPC row would never be
    // reached. Type 413, for example, is found here with model 737 and scale 0.8, and the second
    // search does not run. What decides is the table a type is listed in and not its model: types
    // 14 to 16 use body 1129 and are still found here.
    if (const CreationRow* row = Search(g_MonsterCreationRows, g_MonsterCreationRowCount, type)) return row;
    // Reached only when the monster rows have no such type. The same Search reads these rows, so
    // they need the same ascending order by type, and their count must match the array. A null
    // from this call is the final answer for both tables.
    return Search(g_NpcCreationRows, g_NpcCreationRowCount, type);
}

}  // namespace

// Answers for every number, negative ones included, so CreateMonsterByType can read the row
// without a test. The row is constant and shared by all monsters of its type: a caller that wants
// to vary a value copies it first, as CreateMonsterByType does with model and right. For type 5
// the row gives model 611, scale 1.1, weapon 1144 on the right and 4218 on the left, hidden mesh 1
// and variant 1, which ApplyRow then writes to the record.
const CreationRow& FindCreationRow(int type) {
    const CreationRow* row = FindOwnRow(type);
    // Both sides are existing constant rows of the same type, so the expression yields a reference
    // to one of them and copies nothing. If either side became a value, the whole expression would
    // be a temporary and the returned reference would outlive it. The default is handed out for
    // any unlisted type, and its type column then reads 0 and not the number asked for, so do not
    // take the type of a monster from the row.
    return row ? *row : kDefaultRow;
}

// Tells a listed type from one that would get the default, which the result of FindCreationRow
// does not say outright. Type 0 gives true through its own row. False does not mean that creation
// fails: CreateMonsterByType asks the world handlers before the tables, and without a handler or a
// row it still makes a figure with model 610. The lookup is run afresh on each call, so asking
// here and then fetching the row searches twice.
bool HasCreationRow(int type) { return FindOwnRow(type) != nullptr; }
