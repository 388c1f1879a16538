// The base pass of every part draw: the item model rules of lists A and B tried in order, else the
// default whole-body pass.
#pragma once

struct OBJECT;
class BmdModel;

// A rule of list 'A' or 'B' by its number in the list; list 0 is the default pass.
struct ItemModelRule {
    char list;
    int number;
};

// The first rule of list A that holds, else the first of list B, else the default pass.
ItemModelRule FindItemModelRule(const BmdModel* model, const OBJECT* object, int modelNumber, int flags);

// Draws the model by the passes of its rule, in the body light set just before the call.
void RenderItemModelEffects(BmdModel* model, OBJECT* object, int modelNumber, float alpha, int flags);
