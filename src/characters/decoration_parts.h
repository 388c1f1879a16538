// The decorations a character carries on a bone: the mark decoration and the second decoration, and
// their deletion (least form of the classes: what the owners' release paths use; drawing comes with
// the decoration renderer).
#pragma once
#include "data/object_records.h"

class CSIPartsMDL {
public:
    virtual ~CSIPartsMDL() = default;
    virtual void Render(CHARACTER*) {}
    OBJECT* GetObject() { return &m_Object; }

protected:
    OBJECT m_Object;
    int m_iBone = -1;
    float m_Offset[3] = {0.0f, 0.0f, 0.0f};
};

// A decoration drawn as a model.
class CSParts : public CSIPartsMDL {};

// Destroys MarkSprite (then MarkKind becomes 0) and MarkModel, when present.
void DeleteCharacterMarks(CHARACTER* character);
