// The decorations a character carries on a bone (the mark decoration and the second decoration):
// their classes, and the creation, drawing and deletion of a character's marks.
#pragma once
#include "data/object_records.h"

// A decoration: an object that follows a bone of its owner's skeleton at an offset in that bone's frame.
class CSIPartsMDL {
public:
    virtual ~CSIPartsMDL() = default;
    virtual void Render(CHARACTER* character) = 0;
    OBJECT* GetObject() { return &m_Object; }
    int GetBone() const { return m_iBone; }

protected:
    // The offset carried by the owner's bone, scaled and moved to the owner; false without that bone.
    bool BonePoint(CHARACTER* character, float out[3]) const;

    OBJECT m_Object;
    int m_iBone = -1;
    float m_Offset[3] = {0.0f, 0.0f, 0.0f};
};

// A decoration drawn as an animated model.
class CSParts : public CSIPartsMDL {
public:
    explicit CSParts(int model = 0, int bone = -1, bool keepAngle = false, float offsetX = 0.0f, float offsetY = 0.0f,
                     float offsetZ = 0.0f, float angleX = 0.0f, float angleY = 0.0f, float angleZ = 0.0f);
    void Render(CHARACTER* character) override;
    bool KeepsAngle() const { return m_bKeepAngle; }

private:
    bool m_bKeepAngle;
};

// A decoration drawn as one cell of a texture atlas, standing on the owner at the bone's height.
class CSParts2D : public CSIPartsMDL {
public:
    CSParts2D(int texture, int cell, int bone, float offsetX, float offsetY, float offsetZ);
    void Render(CHARACTER* character) override;
};

// An animated-model decoration of its own kind; made like CSParts.
class CSAnimationParts : public CSParts {
public:
    using CSParts::CSParts;
};

constexpr int MARK_EMBLEM_MODEL = 349;
constexpr int SKIN_DECORATION_MODEL = 199;
constexpr int MARK_FORMATION_TEXTURE = 32241;

// Gives staff characters the emblem mark and makes the decoration of the mark kind when missing.
void CreateCharacterMark(CHARACTER* character);
// Draws the second decoration, then the mark (formation marks only during a castle siege).
void RenderCharacterMarks(CHARACTER* character);
// The second decoration of a body in skin 198: made at the first draw, drawn with the marks after.
void RenderSkinDecoration(CHARACTER* character);
// Destroys MarkSprite (then MarkKind becomes 0) and MarkModel, when present.
void DeleteCharacterMarks(CHARACTER* character);
