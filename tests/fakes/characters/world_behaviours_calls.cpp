// The characters' definitions of the world behaviours' calls, for programs that do not link them: a monster is a
// record of the table (an existing live record of the key is taken over, as the table does).
#include <cmath>
#include <string>

#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

CHARACTER* CreateMonsterByType(int type, int tileX, int tileY, int key) {
    fakes::Record("CreateMonsterByType", std::to_string(type) + " " + std::to_string(key));
    CHARACTER* found = nullptr;
    for (int i = 0; i < MAX_CHARACTERS && !found; ++i)
        if (g_Characters[i].Object.Live && g_Characters[i].Key == key) found = &g_Characters[i];
    for (int i = 0; i < MAX_CHARACTERS && !found; ++i)
        if (!g_Characters[i].Object.Live) found = &g_Characters[i];
    if (!found) return &g_Characters[MAX_CHARACTERS];
    found->Object.Live = 1;
    found->Key = static_cast<int16_t>(key);
    found->MonsterType = static_cast<int16_t>(type);
    found->Object.Position[0] = static_cast<float>(tileX * 100 + 50);
    found->Object.Position[1] = static_cast<float>(tileY * 100 + 50);
    return found;
}

void DeleteCharacterByKey(int key) {
    fakes::Record("DeleteCharacterByKey", std::to_string(key));
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (g_Characters[i].Object.Live && g_Characters[i].Key == key) g_Characters[i].Object.Live = 0;
}

// One step of the move speed along the heading (heading 0 walks toward -y).
void MoveCharacterForward(CHARACTER* c) {
    fakes::Record("MoveCharacterForward");
    const float a = c->Object.Angle[2] * 3.14159265f / 180.0f;
    c->Object.Position[0] += std::sin(a) * static_cast<float>(c->MoveSpeed);
    c->Object.Position[1] -= std::cos(a) * static_cast<float>(c->MoveSpeed);
}

CHARACTER* CreateCharacter(int key, int type, uint8_t x, uint8_t y, float) {
    fakes::Record("CreateCharacter", std::to_string(key) + " " + std::to_string(type) + " " + std::to_string(x) + "," +
                                         std::to_string(y));
    CHARACTER* c = CreateMonsterByType(0, x, y, key);
    c->Object.Type = type;
    return c;
}

void RegisterBone(CHARACTER*, const char* name, int bone) {
    fakes::Record("RegisterBone", std::string(name) + " " + std::to_string(bone));
}

void UpdateObjectBonePoints(OBJECT*, BmdModel*, int a, int b, int, int, int, int) {
    fakes::Record("UpdateObjectBonePoints", std::to_string(a) + " " + std::to_string(b));
}

void SetAllPlayersAction(int action) { fakes::Record("SetAllPlayersAction", std::to_string(action)); }

// As the table does: every mark cleared, the live character of the key found, 400 for none.
int FindCharacterByKeyClearMarks(int key) {
    int found = MAX_CHARACTERS;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        g_Characters[i].MarkKind = 0;
        if (g_Characters[i].Object.Live && g_Characters[i].Key == key) found = i;
    }
    return found;
}

// The skill's action is the character's skill number, for tests to see which way the choice went.
bool SetMonsterSkillAction(CHARACTER* c, OBJECT* o) {
    fakes::Record("SetMonsterSkillAction", std::to_string(c->MonsterType));
    o->CurrentAction = static_cast<uint16_t>(c->Skill);
    return true;
}

// No randomness: the fixture sees where the offset starts.
void RandomOffsetPosition(const float in[3], int, float out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = in[k];
}

// The release the character update would take, a frame no attack reaches in a test.
void ReleaseCharacterAttack(CHARACTER* c) {
    fakes::Record("ReleaseCharacterAttack");
    c->AttackTime = 255;
}
