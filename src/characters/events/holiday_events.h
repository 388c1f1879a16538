// The holiday event objects: their loads, the Christmas figures, and the New Year and umbrella monsters.
#pragma once

class AssetLoadVisitor;
class BmdModel;
struct CHARACTER;
struct OBJECT;

class CXmasEvent {
public:
    static CXmasEvent* GetInstance();
    // Models 195-204 from "Data\Skill\", each with its textures from "Skill\".
    void LoadModels();
    // "MagicBox" 2 from "Data\Item\" into model 8356, textures from "Item\".
    void LoadMagicBoxModel();
    // The two snow effect textures 32308 and 32309.
    void LoadTextures();
    // Sounds 722-725.
    void LoadSounds();
    // The same loads, told to a visitor.
    static void VisitModels(AssetLoadVisitor& visitor);
    static void VisitMagicBoxModel(AssetLoadVisitor& visitor);
    static void VisitTextures(AssetLoadVisitor& visitor);
    static void VisitSounds(AssetLoadVisitor& visitor);
    // A small figure of kind 0..2 at the owner's tile, doing what the owner does, in a burst of snow
    // and presents; it replaces the figure the owner had.
    void CreateFigure(CHARACTER* owner, OBJECT* ownerObject, int kind);
    // The figures' keys run 32708 .. 32757 and start again.
    void NextKey();
    int m_iNextFigureKey = 32707;
};

class CNewYearEvent {
public:
    // Models 205-211 from "Data\Monster\", each with its textures from "Monster\".
    void LoadModels();
    // Sound 726.
    void LoadSounds();
    static void VisitModels(AssetLoadVisitor& visitor);
    static void VisitSounds(AssetLoadVisitor& visitor);
    // The lucky pouch (type 365); null for any other type.
    CHARACTER* CreateMonster(int type, int tileX, int tileY, int key);
    // The pouch's sparks and confetti, and the sweets it scatters as it dies; never ends the chain.
    bool RenderEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
};
CNewYearEvent* GetNewYearEvent();

class CUmbrellaEvent {
public:
    // Sounds 884-887.
    void LoadSounds();
    static void VisitSounds(AssetLoadVisitor& visitor);
    // The umbrella (type 463); null for any other type.
    CHARACTER* CreateMonster(int type, int tileX, int tileY, int key);
    // The umbrella's glow, steps and death burst; true exactly for its model.
    bool RenderEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
};
CUmbrellaEvent* GetUmbrellaEvent();
