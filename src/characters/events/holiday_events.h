// The holiday event objects (least form: their start-up loads and the Christmas figures beside a player).
#pragma once

class AssetLoadVisitor;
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
    // A small figure of kind 0..2 at the owner's tile, doing what the owner does; it replaces the
    // figure the owner had (least form: no bursts around it yet).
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
    // The event's monsters by type (least form: none yet).
    CHARACTER* CreateMonster(int type, int tileX, int tileY, int key);
};
CNewYearEvent* GetNewYearEvent();

class CUmbrellaEvent {
public:
    // Sounds 884-887.
    void LoadSounds();
    static void VisitSounds(AssetLoadVisitor& visitor);
    // The event's monsters by type (least form: none yet).
    CHARACTER* CreateMonster(int type, int tileX, int tileY, int key);
};
CUmbrellaEvent* GetUmbrellaEvent();
