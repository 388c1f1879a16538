// The textures of the scenes before the game and of the item windows, and the character scene's models.
#include "assets/scene_textures.h"

#include <cstdint>

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"

namespace {

// A row goes to the visitor's Bitmap unchanged. The id is the slot in the texture registry, and
// different scenes may use the same one.
struct SceneTexture {
    uint32_t id;
    const char* file;  // under "Data\\"
    int filter;
    int wrap;
};

const SceneTexture kFontTextures[] = {
    {30002, "Interface\\FontInput.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30003, "Interface\\FontTest.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31770, "Interface\\Hit.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
};

// All these ids lie within 31002-31021, the first range that ReleaseLoginTextures unloads. A
// texture added outside that range needs its own unload there.
const SceneTexture kLoginTextures[] = {
    {31002, "Interface\\cha_bt.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31003, "Interface\\server_b2_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31004, "Interface\\server_b2_loding.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31005, "Interface\\server_deco_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31006, "Interface\\server_menu_b_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31007, "Interface\\server_credit_b_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31008, "Interface\\deco.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31009, "Interface\\login_back.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31010, "Interface\\login_me.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31013, "Interface\\server_ex03.tga", GL_NEAREST, GL_REPEAT},
    {31014, "Interface\\server_ex01.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31015, "Interface\\server_ex02.jpg", GL_NEAREST, GL_REPEAT},
    {31016, "Interface\\cr_Vask_lo.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
};

// Most ids are those of the login set with other pictures: 31004 is server_b2_loding.jpg there and
// deco.tga here. The two sets cannot be loaded side by side, and both release functions clear the
// shared range. Ids 31108 and 32292 lie outside it.
const SceneTexture kCharacterSelectTextures[] = {
    {31002, "Interface\\cha_id.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31003, "Interface\\cha_bt.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31004, "Interface\\deco.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31005, "Interface\\b_create.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31006, "Interface\\server_menu_b_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31007, "Interface\\b_connect.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31008, "Interface\\b_delete.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31009, "Interface\\character_ex.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31013, "Interface\\server_ex03.tga", GL_NEAREST, GL_REPEAT},
    {31014, "Interface\\server_ex01.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31015, "Interface\\server_ex02.jpg", GL_NEAREST, GL_REPEAT},
    {31108, "Effect\\Impack03.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32292, "Logo\\chasellight.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
};

// The stage model and the seven class faces of the character scene.
constexpr int kStageModel = 164;
// The faces are consecutive slots, and a face's file number follows from its distance to this one.
constexpr int kFirstFace = 168;
constexpr int kLastFace = 174;

// The inventory, trade and combining windows, loaded once at start-up.
const SceneTexture kInterfaceTextures[] = {
    {31054, "Interface\\Item_Back01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31065, "Interface\\Item_Money.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31071, "Interface\\Item_box.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31072, "Interface\\InventoryBox2.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31073, "Interface\\Trading_line.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31074, "Interface\\exit_01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31075, "Interface\\exit_02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31084, "Interface\\accept_box01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31085, "Interface\\accept_box02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31086, "Interface\\mix_button1.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31087, "Interface\\mix_button2.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31088, "Interface\\lock_01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31089, "Interface\\lock_02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31090, "Interface\\lock_03.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31091, "Interface\\lock_04.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31097, "Interface\\command.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31766, "Interface\\guild.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
};

// Takes the table by reference to an array, so its length comes from its type and no count can go
// out of step. A plain pointer does not compile here.
template <size_t N>
void VisitSceneTextures(AssetLoadVisitor& v, const SceneTexture (&textures)[N]) {
    for (const SceneTexture& t : textures) v.Bitmap(t.id, t.file, t.filter, t.wrap, true);
}

// The models come before their textures, since the files of a model's textures are named by its
// meshes.
void VisitCharacterSelectModels(AssetLoadVisitor& v) {
    v.Model(kStageModel, "Data\\Logo\\", "Logo", 5);
    // Slot 168 takes NewFace number 1 and slot 174 number 7.
    for (int m = kFirstFace; m <= kLastFace; ++m) v.Model(m, "Data\\Logo\\", "NewFace", m - kFirstFace + 1);
    // The stage is filtered linearly and the faces below by nearest. Texture takes the wrap first
    // and then the filter, the other way round from the table rows.
    v.Texture(kStageModel, "Logo\\", GL_REPEAT, GL_LINEAR);
    for (int m = kFirstFace; m <= kLastFace; ++m) v.Texture(m, "Logo\\", GL_REPEAT, GL_NEAREST);
}

// A face that failed to load, or has fewer actions, keeps what it has.
void SetFaceSpeed(int model, int action, float speed) {
    // Both tests are needed: Actions can be null, and an action number past ActionCount would
    // write behind the array.
    BmdModel& m = g_ModelTable[model];
    if (m.Actions && action < m.ActionCount) m.Actions[action].PlaySpeed = speed;
}

}  // namespace

void VisitFontTextures(AssetLoadVisitor& v) { VisitSceneTextures(v, kFontTextures); }
void VisitLoginTextures(AssetLoadVisitor& v) { VisitSceneTextures(v, kLoginTextures); }
void VisitInterfaceTextures(AssetLoadVisitor& v) { VisitSceneTextures(v, kInterfaceTextures); }

// Used by OpenCharacterSelectData and by visitors that only list the loads, so a change here
// reaches both.
void VisitCharacterSelectData(AssetLoadVisitor& v) {
    VisitSceneTextures(v, kCharacterSelectTextures);
    VisitCharacterSelectModels(v);
}

// The same table serves the first start and the reload after a resolution change, so every step
// here must bear being run again.
void OpenFontTextures() {
    InitPathFinder();
    VisitFontTextures(AssetLoader());
    CreateTextRenderer();
}

void OpenLoginTextures() { VisitLoginTextures(AssetLoader()); }

void OpenInterfaceTextures() { VisitInterfaceTextures(AssetLoader()); }

void ReleaseLoginTextures() {
    // Goes over the whole range, including ids such as 31011 that the login table does not fill.
    for (uint32_t id = 31002; id <= 31021; ++id) DeleteBitmap(id, false);
    // These ids are not in kLoginTextures; they are unloaded here along with the scene.
    for (uint32_t id = 32176; id <= 32205; ++id) DeleteBitmap(id, false);
}

// The speeds are set after the visit because they are written into the actions of the loaded
// models. They have to be set again each time the scene opens, since leaving it releases the
// faces.
void OpenCharacterSelectData() {
    VisitCharacterSelectData(AssetLoader());
    for (int m = kFirstFace; m <= kLastFace; ++m) {
        SetFaceSpeed(m, 0, 0.3f);
        SetFaceSpeed(m, 1, 0.3f);
    }
    // Must stay behind the loop, which gives this face 0.3 first. Only action 0 of slot 173,
    // NewFace number 6, becomes slower; its action 1 stays at 0.3.
    SetFaceSpeed(173, 0, 0.25f);
}

void ReleaseCharacterSelectData() {
    for (uint32_t id = 31002; id <= 31021; ++id) DeleteBitmap(id, false);
    // Lies outside the range above, so it is unloaded by itself. Texture 32292 is left loaded.
    DeleteBitmap(31108, false);
    // The stage world and its characters: a stage character whose slot key is the hero's would
    // otherwise survive into the game world.
    UnloadWorld();
    // Only the faces are released; the stage model 164 keeps its slot.
    for (int m = kFirstFace; m <= kLastFace; ++m) g_ModelTable[m].Release();
    // With -1 no character is kept, so none of this scene's characters goes on into the next one.
    DeleteCharactersExcept(-1);
}
