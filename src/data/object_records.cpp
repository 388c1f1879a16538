// The object and character records, the key tracks of effects, the alpha easing and the character table.
#include "data/object_records.h"

#include <cstring>

#include "core/error_report.h"

CHARACTER g_Characters[MAX_CHARACTERS + 1];
CHARACTER* g_pHero = &g_Characters[0];

void EffectKeys::SampleVector(float out[3], float x, int track) const {
    if (track != TRACK_A && track != TRACK_B) return;
    for (const VectorKey& k : VectorTracks[track]) {
        if (!(k.StartTime <= x && x < k.EndTime)) continue;
        const float t = (x - k.StartTime) / (k.EndTime - k.StartTime);
        for (int c = 0; c < 3; ++c) out[c] = k.Start[c] + (k.End[c] - k.Start[c]) * t;
        return;
    }
}

void EffectKeys::SampleFloat(float* out, float x, int track) const {
    if (track != TRACK_A && track != TRACK_B) return;
    for (const FloatKey& k : FloatTracks[track]) {
        if (!(k.StartTime <= x && x < k.EndTime)) continue;
        *out = k.Start + (k.End - k.Start) * (x - k.StartTime) / (k.EndTime - k.StartTime);
        return;
    }
}

void EffectKeys::Clear() {
    for (auto& t : VectorTracks) t.clear();
    for (auto& t : FloatTracks) t.clear();
}

void OBJECT::Reset() {
    // Live .. Next are plain data; the buff set and the key tracks after them keep their contents.
    std::memset(&Live, 0, static_cast<size_t>(reinterpret_cast<char*>(&Next + 1) - reinterpret_cast<char*>(&Live)));
    SkillTarget = 0;
    ParticleMarker = 0;
}

void RenewSlot(OBJECT* o) {
    static uint32_t s_LastGeneration = 0;
    o->Generation = ++s_LastGeneration;
}

CHARACTER::CHARACTER() : LinkedValue(nullptr) { Reset(); }

void CHARACTER::Reset() {
    // What the record owns stays with it (null on a new record): the table frees it on release,
    // and the next set-up replaces the matrices. A reset that dropped them would leak them.
    float(*bones)[3][4] = Object.BoneTransform;
    CountdownHolder* linked = LinkedValue;
    Object.Reset();
    // OneShotFlag .. EventSkillPending are plain data (the parts, the path and the pet records too).
    std::memset(&OneShotFlag, 0,
                static_cast<size_t>(reinterpret_cast<char*>(&EventSkillPending + 1) -
                                    reinterpret_cast<char*>(&OneShotFlag)));
    Object.BoneTransform = bones;
    LinkedValue = linked;
    SkillTargetIndex = -1;
    ClearPetInfo(0);
    ClearPetInfo(1);
    EventSkill = 210;
    SwornRank = 0;
    SwornMark = 0;
    PetCreated = 0;
    Pickable = 1;
    GestureWithWings = 0;
    LookFromEquipment = 0;
    InterfaceRender = 0;
}

void CHARACTER::ClearPetInfo(int index) {
    PetInfoRecord* info = GetPetInfo(index);
    if (!info) return;
    std::memset(info, 0, sizeof(*info));
    info->type = -1;
}

PetInfoRecord* CHARACTER::GetPetInfo(int index) { return index == 0 || index == 1 ? &PetItemInfo[index] : nullptr; }

void CHARACTER::SetLinkedValue(int32_t count) {
    delete LinkedValue;
    LinkedValue = new CountdownHolder{0, static_cast<uint32_t>(count)};
}

bool CHARACTER::CountDownLinkedValue() {
    if (!LinkedValue) return false;
    if (LinkedValue->Count == 0) {
        delete LinkedValue;
        LinkedValue = nullptr;
        return false;
    }
    --LinkedValue->Count;
    return true;
}

CHARACTER* GetCharacter(int index) {
    if (index < 0 || index > MAX_CHARACTERS) {
        g_ErrorReport.Write("GetCharacter: record %d is outside the table\r\n", index);
        return nullptr;
    }
    return &g_Characters[index];
}

OBJECT* UpdateObjectAlpha(OBJECT* o) {
    if (o->AlphaFade) {
        if (o->AlphaTarget > o->Alpha) {
            o->Alpha += 0.05f;
            if (o->Alpha > 1.0f) o->Alpha = 1.0f;
        } else if (o->Alpha > o->AlphaTarget) {
            o->Alpha -= 0.05f;
            if (o->Alpha < 0.0f) o->Alpha = 0.0f;
        }
    } else {
        o->Alpha += (o->AlphaTarget - o->Alpha) * 0.1f;
    }
    if (o->BlendMeshLight > o->Alpha) o->BlendMeshLight = o->Alpha;
    return o;
}
