// The textures of the scenes before the game (least form: the font textures without the text renderer).
#include "assets/scene_textures.h"

#include <cstdint>

#include "assets/texture_registry.h"
#include "characters/character_table.h"
#include "platform/gl_api.h"
#include "world/world_loading.h"

namespace {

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

template <size_t N>
void LoadSceneTextures(const SceneTexture (&textures)[N]) {
    for (const SceneTexture& t : textures) LoadBitmap(t.file, t.id, t.filter, t.wrap, true);
}

}  // namespace

void OpenFontTextures() { LoadSceneTextures(kFontTextures); }

void OpenLoginTextures() { LoadSceneTextures(kLoginTextures); }

void ReleaseLoginTextures() {
    for (uint32_t id = 31002; id <= 31021; ++id) DeleteBitmap(id, false);
    for (uint32_t id = 32176; id <= 32205; ++id) DeleteBitmap(id, false);
    UnloadWorld();
    DeleteCharactersExcept(-1);
}
