// The dual-weapon class's one object: its paired weapons and armour looks (monk_system.cpp) and its
// skills, requests, start effects and combo numbers (monk_skills.cpp).
#pragma once
#include <cstdint>
#include <list>
#include <map>

#include "characters/dualweapon/multi_target_dash.h"

class AssetLoadVisitor;

struct CHARACTER;
struct OBJECT;
class BmdModel;

// One hit of a running multi-hit, shown with the others when the last one lands.
struct ComboDamage {
    int32_t Damage;
    int32_t DamageType;
    uint8_t Double;
};

// One weapon that is a single model in the bag and two when held.
struct DualWeaponModels {
    int32_t BaseModel;
    int32_t LeftModel;
    int32_t RightModel;
};

class CMonkSystem : public CMonkMultiTargetDash {
public:
    CMonkSystem();
    virtual ~CMonkSystem() = default;

    // ---- weapons and armour (monk_system.cpp) ----
    // The hand model of a held dual weapon: left for a non-zero hand, right for 0; any other model as it is.
    int GetDualModel(int model, int hand) const;
    int GetDualModelCall(int model, int hand) const { return GetDualModel(model, hand); }
    // The dual weapon whose hand model this is, or the model itself.
    int GetDualBaseModel(int model) const;
    int GetDualBaseModelCall(int model) const { return GetDualBaseModel(model); }
    bool IsDualWeaponModel(int model) const;
    // Draws Weapon[hand] (0 right, 1 left) with the hand model, the glow and options of the item.
    void RenderDualWeapon(CHARACTER* character, int model, int hand, float alpha, uint8_t flag, int extra);
    // Ten point pairs over one animation step: the double swing is too fast for one pair a tick.
    void AddDualSwingTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
    bool IsClassWeapon(int itemType) const;
    // Class weapons pair only with class weapons, other items only with other items.
    bool CanEquipInHand(int handSlot, int itemType) const;
    bool IsDualWeaponForClass(uint8_t classByte, int model) const;
    // Helm, armour, pants, gloves and boots of index 5, 6, 8 and 9 into the class's own looks, and back.
    int ConvertArmorModel(int model) const;
    int ConvertDefaultArmorModel(int model) const;
    // Draws the body of one of the class's skill actions; false (nothing drawn) in any other action.
    bool RenderSkillBody(OBJECT* object, BmdModel* model);
    // Whether the object's action is one RenderSkillBody draws.
    static bool DrawsSkillBody(const OBJECT* object);
    // The four dual weapons into 1169-1172, their halves into 574-581 and the inventory armour
    // looks into 583-586.
    void LoadModels();
    // Their textures: the weapons from "Item\" (1170's) or "player\", the armour looks from "player\".
    void LoadTextures();
    static void VisitModels(AssetLoadVisitor& visitor);
    static void VisitTextures(AssetLoadVisitor& visitor);

    // ---- skills, requests and effects (monk_skills.cpp) ----
    // Sets the object's action for a class skill; false, nothing changed, for any other skill.
    bool SetSkillAction(uint32_t skill, OBJECT* object);
    bool IsTargetedSkill(int skill) const;
    bool HasSkillWeapon(int skill) const;
    bool IsSkillBlockedWhileRiding(uint32_t skill, int16_t mountModel) const;
    bool IsTransformRingWorn(int16_t ringA, int16_t ringB, int32_t levelA, int32_t levelB) const;
    // The magic request through the hero's request gates.
    void SendSkillRequest(int skill, int targetKey) override;
    // Asks to stand one tile short of the target and casts on it; false, nothing sent, without a
    // target or when the target's tile is closed.
    bool DashToTarget(CHARACTER* character, int targetIndex, int skill);
    void SetEffectWindow(float start, float end, uint8_t state);
    // True once when the frame enters the window and once when it passes its end.
    bool CheckEffectWindow(float frame);
    void ResetSkillFlag() { m_bSkillEffectPlayed = 0; }
    bool PlaySkillEffect(OBJECT* object, int skill);
    int GetComboCount() const { return m_iComboCount; }
    bool IncreaseComboCount();
    void ClearComboCount() { m_iComboCount = 0; }
    // Keeps a hit of the running multi-hit; the fourth place is kept for the last hit.
    bool AddComboDamage(int damage, int damageType, uint8_t isDouble, uint8_t last);
    // Shows the kept hits stacked over the target and empties the list.
    void ShowComboDamage(int targetKey, OBJECT* target);

    uint8_t GetWindowState() const { return m_byWindowState; }
    int GetComboDamageCount() const { return m_iComboDamageCount; }

private:
    ComboDamage m_ComboDamage[4];
    int32_t m_iComboDamageCount;
    std::map<int32_t, DualWeaponModels> m_mapDualWeapons;
    std::list<int32_t> m_listClassWeapons;
    float m_fWindowStart;
    float m_fWindowEnd;
    uint8_t m_byWindowState;
    uint8_t m_bSkillEffectPlayed;
    int32_t m_iComboCount;
};

extern CMonkSystem g_MonkSystem;
