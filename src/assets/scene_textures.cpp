// The textures of the scenes before the game (least form: the font textures without the text renderer).
#include "assets/scene_textures.h"

#include <cstdint>

#include "assets/texture_registry.h"
#include "characters/character_table.h"
#include "world/world_loading.h"

namespace {

constexpr int kNearest = 0x2600;
constexpr int kLinear = 0x2601;
constexpr int kRepeat = 0x2901;
constexpr int kClamp = 0x812F;

struct SceneTexture {
    uint32_t id;
    const char* file;  // under "Data\\"
    int filter;
    int wrap;
};

const SceneTexture kFontTextures[] = {
    {30002, "Interface\\FontInput.tga", kNearest, kClamp},
    {30003, "Interface\\FontTest.tga", kNearest, kClamp},
    {31770, "Interface\\Hit.tga", kNearest, kClamp},
};

const SceneTexture kLoginTextures[] = {
    {31002, "Interface\\cha_bt.tga", kNearest, kClamp},
    {31003, "Interface\\server_b2_all.tga", kNearest, kClamp},
    {31004, "Interface\\server_b2_loding.jpg", kNearest, kClamp},
    {31005, "Interface\\server_deco_all.tga", kNearest, kClamp},
    {31006, "Interface\\server_menu_b_all.tga", kNearest, kClamp},
    {31007, "Interface\\server_credit_b_all.tga", kNearest, kClamp},
    {31008, "Interface\\deco.tga", kNearest, kClamp},
    {31009, "Interface\\login_back.tga", kNearest, kClamp},
    {31010, "Interface\\login_me.tga", kNearest, kClamp},
    {31013, "Interface\\server_ex03.tga", kNearest, kRepeat},
    {31014, "Interface\\server_ex01.tga", kNearest, kClamp},
    {31015, "Interface\\server_ex02.jpg", kNearest, kRepeat},
    {31016, "Interface\\cr_Vask_lo.tga", kLinear, kClamp},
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
