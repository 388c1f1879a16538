// The summon system: the book's glow and idle creature, the curse marks and the summon skills' effects.
#pragma once

struct CHARACTER;
struct OBJECT;

class CSummonSystem {
public:
    virtual ~CSummonSystem() = default;
    // Skill 223 puts mark 433/1, skill 224 mark 434/1 on the object when it carries none yet.
    void AddTargetEffect(int skill, OBJECT* object);
    void RemoveTargetEffect(int skill, OBJECT* object);
    // The book's ribbons and glow and the creatures beside the summoner, all owned by its object.
    void RemoveEquipmentEffect(CHARACTER* character);
    void RemoveBookEffect(CHARACTER* character);
    void RemoveSummonEffects(CHARACTER* character);
    // Skills 223 to 225 cast at a tile: the caster turns to it and casts, the circle shows under it, the
    // idle creature gives way and the summoned creature comes by the book's grade.
    void CreateSkillEffect(int skill, CHARACTER* caster, OBJECT* object, int tileX, int tileY);
    // The hero's use of skills 223 to 225: the target, the queued skill, then within range the C1 1E
    // request and the effects. Always 0, so the caller's chain goes on.
    int CastSummonSkill(int skill, CHARACTER* hero, OBJECT* heroObject);
};

extern CSummonSystem g_SummonSystem;

// The equipment effects of a figure that goes (the photo of a letter window), on g_SummonSystem.
void RemoveFigureEquipmentEffects(CHARACTER* character);
