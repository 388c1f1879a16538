// Named bones of characters and the world positions of their current pose.
#include "characters/bone_registry.h"

#include "assets/bmd_model.h"
#include "core/error_report.h"
#include "data/object_records.h"

CBoneManager& CBoneManager::GetInstance() {
    static CBoneManager instance;
    return instance;
}

CBoneManager::~CBoneManager() { UnregisterAll(); }

void CBoneManager::Register(CHARACTER* character, const char* name, int bone) {
    if (!character || !name) return;
    Unregister(character, name);
    BmdModel* model = GetModel(character->Object.Type);
    // A loaded skeleton tells at once whether the bone exists; a name that could never answer is
    // told here rather than at every query, and once for its model rather than at every creation.
    if (bone < 0 || (model && model->BoneCount > 0 && bone >= model->BoneCount)) {
        if (m_ToldMissing.emplace(character->Object.Type, bone).second)
            g_ErrorReport.Write("Bone %d of \"%s\" is outside the skeleton of model %d\r\n", bone, name,
                                character->Object.Type);
        return;
    }
    m_Entries.push_back(new BoneEntry{name, character, model, bone});
}

void CBoneManager::Unregister(CHARACTER* character, const char* name) {
    if (!character || !name) return;
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if ((*it)->Character != character || (*it)->Name != name) continue;
        delete *it;
        m_Entries.erase(it);
        return;
    }
}

void CBoneManager::UnregisterCharacter(CHARACTER* character) {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if ((*it)->Character != character) {
            ++it;
            continue;
        }
        delete *it;
        it = m_Entries.erase(it);
    }
}

void CBoneManager::UnregisterAll() {
    for (BoneEntry* e : m_Entries) delete e;
    m_Entries.clear();
    m_ToldMissing.clear();
}

BoneEntry* CBoneManager::Find(const OBJECT* object, const char* name) const {
    if (!object || !name) return nullptr;
    for (BoneEntry* e : m_Entries)
        if (&e->Character->Object == object && e->Name == name) return e;
    return nullptr;
}

void RegisterBone(CHARACTER* character, const char* name, int bone) {
    CBoneManager::GetInstance().Register(character, name, bone);
}

void UnregisterBone(CHARACTER* character, const char* name) { CBoneManager::GetInstance().Unregister(character, name); }

void UnregisterBones(CHARACTER* character) { CBoneManager::GetInstance().UnregisterCharacter(character); }

void UnregisterAllBones() { CBoneManager::GetInstance().UnregisterAll(); }

bool GetBonePositionOffset(const OBJECT* object, const char* name, const float offset[3], float out[3]) {
    const BoneEntry* e = CBoneManager::GetInstance().Find(object, name);
    if (!e) return false;
    // The bone matrices were made for the object's current model, which a later set-up of the
    // record may have changed: a bone beyond either skeleton would read past them.
    const BmdModel* current = GetModel(object->Type);
    if (!e->Model || !current || !object->BoneTransform || e->Bone >= e->Model->BoneCount ||
        e->Bone >= current->BoneCount)
        return false;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    float p[3];
    e->Model->TransformPosition(object->BoneTransform[e->Bone], offset ? offset : origin, p, false);
    for (int c = 0; c < 3; ++c) out[c] = p[c] * object->Scale + object->Position[c];
    return true;
}

bool GetBonePosition(const OBJECT* object, const char* name, float out[3]) {
    return GetBonePositionOffset(object, name, nullptr, out);
}

CHARACTER* GetBoneCharacter(const OBJECT* object, const char* name) {
    const BoneEntry* e = CBoneManager::GetInstance().Find(object, name);
    return e ? e->Character : nullptr;
}

int GetBoneIndex(const OBJECT* object, const char* name) {
    const BoneEntry* e = CBoneManager::GetInstance().Find(object, name);
    return e ? e->Bone : -1;
}
