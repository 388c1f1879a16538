// The dual-weapon class's one object (least form: the models and textures it loads at start-up, and no
// weapon counted as the class's dual weapon yet).
#pragma once
#include "characters/dualweapon/multi_target_dash.h"

class AssetLoadVisitor;

struct OBJECT;
class BmdModel;

class CMonkSystem : public CMonkMultiTargetDash {
public:
    virtual ~CMonkSystem() = default;
    // The four dual weapons into 1169-1172, their halves into 574-581 and the inventory armour
    // looks into 583-586.
    void LoadModels();
    // Their textures: the weapons from "Item\", the armour looks from "player\".
    void LoadTextures();
    static void VisitModels(AssetLoadVisitor& visitor);
    static void VisitTextures(AssetLoadVisitor& visitor);
    // Whether the model is a dual weapon of the class (least form: none is).
    bool IsDualWeaponForClass(int classByte, int model) const;
    // The dual sword 1169..1172 whose half (574..581) the model is, or the model itself.
    static int GetDualBaseModel(int model);
    // The item armour model a class default body model (9339..9355) stands for (least form: the
    // model itself, until the class's default bodies are loaded).
    static int ConvertDefaultArmorModel(int model);
    // Draws the body its own way during the class's skill actions (least form: none has its own
    // body yet, so always false).
    bool RenderSkillBody(OBJECT* object, BmdModel* model);
};

extern CMonkSystem g_MonkSystem;
