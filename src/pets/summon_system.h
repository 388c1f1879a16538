// The summon system (least form: the target effects of the summoner's curse skills).
#pragma once

struct OBJECT;

class CSummonSystem {
public:
    virtual ~CSummonSystem() = default;
    // Skill 223 puts effect 433, skill 224 effect 434/1 on the object when it carries none yet.
    void AddTargetEffect(int skill, OBJECT* object);
    void RemoveTargetEffect(int skill, OBJECT* object);
};

extern CSummonSystem g_SummonSystem;
