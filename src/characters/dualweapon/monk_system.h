// The dual-weapon class's one object (least form: the models and textures it loads at start-up, and no
// weapon counted as the class's dual weapon yet).
#pragma once

class AssetLoadVisitor;

class CMonkSystem {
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
};

extern CMonkSystem g_MonkSystem;
