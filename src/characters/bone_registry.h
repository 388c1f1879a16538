// Named bones of characters: monster creation names bones of a character's model, effect code asks
// for the world position of a name.
#pragma once
#include <list>
#include <set>
#include <string>
#include <utility>

struct CHARACTER;
struct OBJECT;
class BmdModel;

struct BoneEntry {
    std::string Name;  // compared byte for byte
    CHARACTER* Character;
    BmdModel* Model;  // the model of the character's object at registration
    int Bone;
};

class CBoneManager {
public:
    static CBoneManager& GetInstance();
    ~CBoneManager();

    void Register(CHARACTER* character, const char* name, int bone);
    void Unregister(CHARACTER* character, const char* name);
    void UnregisterCharacter(CHARACTER* character);
    void UnregisterAll();
    // The first entry whose character's Object is the object and whose name matches; null when none.
    BoneEntry* Find(const OBJECT* object, const char* name) const;
    int Count() const { return static_cast<int>(m_Entries.size()); }

private:
    CBoneManager() = default;
    std::list<BoneEntry*> m_Entries;  // registration order
    std::set<std::pair<int, int>> m_ToldMissing;  // (model, bone) already logged as outside its skeleton
};

// No character (or no name): nothing. A name registered again for the character replaces its entry.
// A bone outside the character's loaded skeleton is not registered; it is logged once per model and
// bone until all bones are unregistered.
void RegisterBone(CHARACTER* character, const char* name, int bone);
void UnregisterBone(CHARACTER* character, const char* name);
void UnregisterBones(CHARACTER* character);
void UnregisterAllBones();
// The world position of the named bone of the character whose Object this is, in its current pose;
// false (out untouched) when no entry matches or the bone is outside the object's skeleton.
bool GetBonePosition(const OBJECT* object, const char* name, float out[3]);
// The same for a point given in the bone's frame.
bool GetBonePositionOffset(const OBJECT* object, const char* name, const float offset[3], float out[3]);
CHARACTER* GetBoneCharacter(const OBJECT* object, const char* name);
// -1 when none.
int GetBoneIndex(const OBJECT* object, const char* name);
