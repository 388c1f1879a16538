// The pictures of the player and item models and the fixed player and item pictures.
#include "assets/player_item_textures.h"

#include <cstdint>
#include <cstdio>

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "platform/gl_api.h"

namespace {

// One row of a fixed table. LoadPictures hands its four values to the visitor unchanged, so the
// row alone decides the id, file, filter and wrap of a picture.
struct FixedPicture {
    uint32_t id;
    const char* file;  // under "Data\"
    int filter;
    int wrap;
};

// The order of the rows matters, because VisitPlayerTextures cuts the table in two by row count.
// The first 19 rows end with id 30553 and the last four start at 30578. A row added to or taken
// from the first part needs the same change in kFixedBeforeInventory.
const FixedPicture kPlayerPictures[] = {
    {30501, "Player\\skin_barbarian_01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30502, "Player\\level_man022.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30503, "Player\\skin_wizard_01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30504, "Player\\level_man01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30505, "Player\\skin_archer_01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30506, "Player\\level_man033.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30507, "Player\\skin_special_01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30509, "Player\\level_man02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30513, "Player\\LevelClass107.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30514, "Player\\LevelClass207.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30515, "Player\\LevelClass207_1.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30522, "Player\\hair_r.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30543, "Player\\Robe01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30544, "Player\\Robe02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30545, "Player\\Robe03.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30550, "Player\\DarklordRobe.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30551, "Item\\msword03.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30552, "Item\\dl_redwings02.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30553, "Item\\dl_redwings03.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30578, "Player\\Item312_Armoritem.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30579, "Player\\Item312_Pantitem.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30580, "Player\\SkinClass706_upperitem.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30581, "Player\\SkinClass706_loweritem.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
};

// These are visited as one block after the item models. Unlike the player pictures, they differ in
// filter and wrap, so check both when copying a row.
const FixedPicture kItemPictures[] = {
    {32272, "Item\\msword01_r.jpg", GL_LINEAR, GL_REPEAT},
    {32373, "Item\\rollofpaper_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32435, "Item\\InGameShop\\membership_item_blue.jpg", GL_LINEAR, GL_REPEAT},
    {32436, "Item\\InGameShop\\membership_item_gold.jpg", GL_LINEAR, GL_REPEAT},
    {32437, "Item\\InGameShop\\membership_item_green.jpg", GL_LINEAR, GL_REPEAT},
    {32438, "Item\\InGameShop\\membership_item_pouple.jpg", GL_LINEAR, GL_REPEAT},
    {32439, "Item\\InGameShop\\membership_item_red.jpg", GL_LINEAR, GL_REPEAT},
    {32440, "Item\\InGameShop\\membership_item_sky.jpg", GL_LINEAR, GL_REPEAT},
    {32441, "Item\\InGameShop\\mebership_3items_green.jpg", GL_LINEAR, GL_REPEAT},
    {32442, "Item\\InGameShop\\mebership_3items_red.jpg", GL_LINEAR, GL_REPEAT},
    {32443, "Item\\InGameShop\\mebership_3items_yellow.jpg", GL_LINEAR, GL_REPEAT},
    {32456, "Item\\rgb_mix.jpg", GL_LINEAR, GL_REPEAT},
    {32482, "Item\\PhoenixSoul_render.JPG", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32491, "Item\\ArchangelusWeapon_render.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32495, "Effect\\pin_star.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
};

// An inclusive run of item indices of one group whose pictures lie in one folder.
struct ItemRun {
    // ItemModel multiplies the group by 512 and adds the index to get the model number.
    int group;
    // Both ends are loaded, so a single index is written twice, as in {7, 73, 73}.
    int first, last;
    const char* folder;
};

// Groups 7 to 11 are helm, armour, pants, gloves and boots. The gaps go with the armour models
// that are not loaded: group 7 leaves out 23, 32, 37, 47 and 48, and group 10 has neither 59-61
// nor 73, for which player_models.cpp loads no gloves.
const ItemRun kArmourRuns[] = {
    {7, 0, 22, "Player\\"},  {7, 24, 31, "Player\\"},  {7, 33, 36, "Player\\"}, {7, 38, 46, "Player\\"},
    {7, 49, 53, "Player\\"}, {7, 59, 61, "Player\\"},  {7, 73, 73, "Player\\"}, {8, 0, 53, "Player\\"},
    {8, 59, 61, "Player\\"}, {8, 73, 73, "Player\\"},  {9, 0, 53, "Player\\"},  {9, 59, 61, "Player\\"},
    {9, 73, 73, "Player\\"}, {10, 0, 53, "Player\\"}, {11, 0, 53, "Player\\"}, {11, 59, 61, "Player\\"},
    {11, 73, 73, "Player\\"},
};

// Runs in table order; 12/100-129 (Effect\ then Item\) and 13/3-5 (Skill\ then Item\) are handled apart.
const ItemRun kItemRuns[] = {
    {0, 0, 29, "Item\\"},  {0, 31, 31, "Item\\"},   {1, 0, 16, "Item\\"},   {2, 0, 18, "Item\\"},
    {3, 0, 16, "Item\\"},  {4, 0, 24, "Item\\"},    {5, 0, 23, "Item\\"},   {5, 30, 34, "Item\\"},
    {5, 36, 36, "Item\\"}, {6, 0, 21, "Item\\"},
    {12, 0, 24, "Item\\"}, {12, 30, 50, "Item\\"},  {12, 70, 74, "Item\\"}, {12, 130, 130, "Item\\"},
    {12, 135, 143, "Item\\"}, {12, 212, 218, "Item\\"}, {12, 60, 65, "Effect\\"},
    {12, 131, 134, "Item\\Ingameshop\\"},
    {13, 0, 2, "Item\\"},  {13, 6, 18, "Item\\"},   {13, 21, 28, "Item\\"}, {13, 30, 38, "Item\\"},
    {13, 49, 53, "Item\\"}, {13, 71, 75, "Item\\"}, {13, 80, 80, "Item\\"}, {13, 116, 116, "Item\\"},
    {13, 123, 123, "Item\\"}, {13, 29, 29, "Npc\\"}, {13, 43, 48, "Item\\partCharge1\\"},
    {13, 54, 61, "Item\\partCharge2\\"}, {13, 62, 65, "Item\\partCharge4\\"}, {13, 66, 67, "Item\\xmas\\"},
    {13, 69, 70, "Item\\partCharge5\\"}, {13, 81, 94, "Item\\partCharge6\\"}, {13, 124, 124, "Item\\partCharge6\\"},
    {13, 97, 98, "Item\\Ingameshop\\"}, {13, 103, 107, "Item\\partcharge7\\"},
    {13, 109, 115, "Item\\InGameShop\\"}, {13, 121, 121, "Item\\InGameShop\\"},
    {13, 125, 127, "Item\\partCharge8\\"},
    {14, 0, 29, "Item\\"}, {14, 31, 50, "Item\\"},  {14, 52, 52, "Item\\"},  {14, 55, 57, "Item\\"},
    {14, 63, 68, "Item\\"}, {14, 100, 111, "Item\\"}, {14, 140, 144, "Item\\"}, {14, 162, 162, "Item\\"},
    {14, 201, 206, "Item\\"}, {14, 210, 210, "Item\\"}, {14, 212, 212, "Item\\"},
    {14, 53, 54, "Item\\partCharge1\\"}, {14, 58, 62, "Item\\partCharge1\\"},
    {14, 70, 82, "Item\\partCharge2\\"}, {14, 94, 94, "Item\\partCharge2\\"},
    {14, 84, 90, "Item\\cherryblossom\\"}, {14, 91, 93, "Item\\partCharge3\\"}, {14, 95, 95, "Item\\partCharge3\\"},
    {14, 96, 98, "Item\\partCharge4\\"}, {14, 99, 99, "Item\\XMas\\"}, {14, 112, 113, "Item\\Ingameshop\\"},
    {14, 114, 124, "Item\\InGameShop\\"}, {14, 126, 132, "Item\\InGameShop\\"},
    {14, 134, 139, "Item\\InGameShop\\"}, {14, 133, 133, "Item\\partcharge7\\"},
    {14, 145, 150, "Item\\partCharge8\\"}, {15, 0, 36, "Item\\"},
};

// Model-number runs outside the item range.
struct ModelRun {
    // These are final model numbers, both ends included; neither MODEL_ITEM nor a group is added
    // to them.
    int first, last;
    const char* folder;
};

// These slots are filled in player_models.cpp: 9577, 9582-9583 and 9585-9586 by the MaskHelmMale
// models, 9329-9338 by the ElfC parts, 9339-9354 by the Monk parts and 194 by youngza. A slot
// moved there has to move here too.
const ModelRun kPlayerModelRuns[] = {
    {9577, 9577, "Player\\"}, {9582, 9583, "Player\\"}, {9585, 9586, "Player\\"},
    {MODEL_SHADOW_BODY, MODEL_SHADOW_BODY, "Player\\"}, {9329, 9354, "Player\\"}, {194, 194, "Skill\\"},
};

const ModelRun kOtherItemModelRuns[] = {
    {556, 564, "Item\\"}, {9475, 9476, "Item\\"}, {9479, 9491, "Item\\"}, {9496, 9498, "Item\\"},
    {9493, 9493, "Monster\\"}, {266, 266, "Item\\Bow\\"},
};

// Helm model numbers of the class armour sets; armour, pants, gloves and boots follow at +24, +48, +72, +96.
const ModelRun kClassHelmRuns[] = {{9355, 9361, ""}, {9362, 9364, ""}, {9367, 9367, ""}, {9369, 9375, ""}};

// The distance between the first models of two groups. An index of 512 or more would land in the
// next group. kGroupSize in player_models.cpp must stay equal to it, or armour pictures would go
// to other slots than their models.
constexpr int kItemGroupSize = 512;
// Ids 30501 to 30553 come before the inventory pictures, 30578 to 30581 after them.
constexpr size_t kFixedBeforeInventory = 19;

// The count comes apart from the pointer so that a caller can load a part of a table, as
// VisitPlayerTextures does.
void LoadPictures(AssetLoadVisitor& v, const FixedPicture* pictures, size_t count) {
    for (size_t i = 0; i < count; ++i) v.Bitmap(pictures[i].id, pictures[i].file, pictures[i].filter, pictures[i].wrap, true);
}

// Texture takes the wrap before the filter, while Bitmap takes the filter before the wrap. Both
// are plain ints, so the compiler does not notice a swap.
void TextureModel(AssetLoadVisitor& v, int model, const char* folder) { v.Texture(model, folder, GL_REPEAT, GL_NEAREST); }

// For group 12 and index 100 this gives MODEL_ITEM + 12 * 512 + 100, which is MODEL_ITEM + 6244.
int ItemModel(int group, int index) { return MODEL_ITEM + group * kItemGroupSize + index; }

// Runs are taken in table order and indices upwards, which fixes the order in which a visitor sees
// the loads. A run whose last is below its first loads nothing.
void TextureItemRuns(AssetLoadVisitor& v, const ItemRun* runs, size_t count) {
    for (size_t r = 0; r < count; ++r)
        for (int i = runs[r].first; i <= runs[r].last; ++i) TextureModel(v, ItemModel(runs[r].group, i), runs[r].folder);
}

// The same walk as TextureItemRuns, but the numbers go to the visitor without ItemModel.
void TextureModelRuns(AssetLoadVisitor& v, const ModelRun* runs, size_t count) {
    for (size_t r = 0; r < count; ++r)
        for (int m = runs[r].first; m <= runs[r].last; ++m) TextureModel(v, m, runs[r].folder);
}

void VisitItemModelPictures(AssetLoadVisitor& v) {
    TextureItemRuns(v, kItemRuns, sizeof(kItemRuns) / sizeof(kItemRuns[0]));
    // Pictures that lie only in the first folder stay found by file name after the second load.
    for (int i = 100; i <= 129; ++i) {
        TextureModel(v, ItemModel(12, i), "Effect\\");
        TextureModel(v, ItemModel(12, i), "Item\\");
    }
    // Here one folder is gone through for all three models before the next folder begins, unlike
    // the pairs above.
    for (int i = 3; i <= 5; ++i) TextureModel(v, ItemModel(13, i), "Skill\\");
    for (int i = 3; i <= 5; ++i) TextureModel(v, ItemModel(13, i), "Item\\");
    for (int i = 4; i <= 5; ++i) TextureModel(v, ItemModel(13, i), "Item\\");
    TextureModelRuns(v, kOtherItemModelRuns, sizeof(kOtherItemModelRuns) / sizeof(kOtherItemModelRuns[0]));
}

// Kept apart from the item models so that OpenItemTextures can put the ring changer's and the monk
// system's loads between the two.
void VisitFixedItemPictures(AssetLoadVisitor& v) {
    LoadPictures(v, kItemPictures, sizeof(kItemPictures) / sizeof(kItemPictures[0]));
}

}  // namespace

// Pictures come first, in rising id order: 30501-30553, 30561-30566, 30570-30575, then
// 30578-30581. Model textures follow. The visitor decides what a visit does: AssetLoader() loads,
// while a PictureList only gathers paths, so both see the same order.
void VisitPlayerTextures(AssetLoadVisitor& v) {
    LoadPictures(v, kPlayerPictures, kFixedBeforeInventory);
    // The longest name, such as Player\InvenArmorMale45.tga, has 27 characters and fits. Each
    // round overwrites the buffer, so a visitor must copy the name if it wants to keep it.
    char name[64];
    for (int n = 40; n <= 45; ++n) {
        std::snprintf(name, sizeof(name), "Player\\InvenArmorMale%d.tga", n);
        // File number 40 goes to id 30561 and 45 to 30566.
        v.Bitmap(static_cast<uint32_t>(30561 + n - 40), name, GL_NEAREST, GL_CLAMP_TO_EDGE, true);
    }
    for (int n = 40; n <= 45; ++n) {
        std::snprintf(name, sizeof(name), "Player\\InvenPantsMale%d.tga", n);
        // File number 40 goes to id 30570 and 45 to 30575.
        v.Bitmap(static_cast<uint32_t>(30570 + n - 40), name, GL_NEAREST, GL_CLAMP_TO_EDGE, true);
    }
    // Goes on at row 19, id 30578, with the 23 - 19 = 4 rows that are left.
    LoadPictures(v, kPlayerPictures + kFixedBeforeInventory,
                 sizeof(kPlayerPictures) / sizeof(kPlayerPictures[0]) - kFixedBeforeInventory);

    // Adds 24 for each part: the helm run 9355-9361 becomes 9379-9385 for armour and 9451-9457 for
    // boots. The numbers 9365, 9366 and 9368 are missing from the runs because VisitDefaultParts
    // loads no Class2 model for them.
    for (const ModelRun& run : kClassHelmRuns)
        for (int part = 0; part < 5; ++part)
            for (int m = run.first; m <= run.last; ++m) TextureModel(v, m + 24 * part, "Player\\");
    TextureItemRuns(v, kArmourRuns, sizeof(kArmourRuns) / sizeof(kArmourRuns[0]));
    TextureModelRuns(v, kPlayerModelRuns, sizeof(kPlayerModelRuns) / sizeof(kPlayerModelRuns[0]));
}

void VisitItemTextures(AssetLoadVisitor& v) {
    VisitItemModelPictures(v);
    VisitFixedItemPictures(v);
}

void OpenPlayerTextures() { VisitPlayerTextures(AssetLoader()); }

// Repeats the two steps of VisitItemTextures instead of calling it, since other loads stand
// between them. A step added to one of the two functions belongs in the other as well.
void OpenItemTextures() {
    VisitItemModelPictures(AssetLoader());
    // The ring changer and the monk system texture their own models the same way.
    LoadChangeRingTextures();
    LoadMonkTextures();
    VisitFixedItemPictures(AssetLoader());
}
