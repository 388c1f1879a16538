// The start-up loader of the client's basic data: fixed textures, the player, item and skill models with
// their textures, the window textures, the sounds and the data files, in their order, with the gauge.
#include "assets/basic_data.h"

#include <cstdint>

#include "core/error_report.h"
#include "assets/asset_loads.h"
#include "assets/common_sounds.h"
#include "assets/effect_textures.h"
#include "assets/item_models.h"
#include "assets/upcalls.h"
#include "assets/macro_file.h"
#include "assets/picture_prefetch.h"
#include "assets/player_item_textures.h"
#include "assets/player_models.h"
#include "assets/scene_textures.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "data/class_change_quests.h"
#include "data/items/item_price.h"
#include "data/move_command_data.h"
#include "data/quest_manager.h"
#include "data/items/item_table.h"
#include "data/items/set_item_options.h"
#include "data/skill_table.h"
#include "data/items/socket_items.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "platform/gl_api.h"

namespace {

// Loads the client's start-up assets in one fixed sequence and moves a progress gauge between the
// stages. Fixed textures and interface sounds are rows of constant tables, walked by small
// templates that hand each row to a visitor; the loading visitor turns rows into loads, while
// another visitor can read the same rows without loading. Models come before the textures found
// through their meshes, and the data files follow the art and the common sounds. The step counter
// passed to the gauge is the only state kept here, and this total must match the number of gauge
// calls.
constexpr int kProgressTotal = 11;

// Binds the total in one place, so the callers pass only their step. The device context goes
// through untouched.
void RenderProgress(void* dc, int step) { RenderTitleProgress(dc, step, kProgressTotal); }

// One texture row, filled by position. The members stand in the order in which Bitmap takes them,
// and since filter and wrap are both int, a row with the two swapped would still compile.
struct FixedTexture {
    // The key under which the texture is registered. Rows run from top to bottom, so when two
    // carry the same id the later one is loaded last: TEXTURE_SHINY04 appears twice in the first
    // block and ends with the file of its last row. A new row needs an unused id unless such a
    // replacement is wanted.
    uint32_t id;
    // The "Data\" prefix is left out here, unlike in the sound rows. The same file may stand under
    // several ids, each with its own settings: motion_blur_r2.jpg is clamped under 32030 and
    // repeats under 32215.
    const char* file;  // under "Data\"
    // GL_NEAREST takes the closest texel and keeps hard pixel edges; GL_LINEAR blends neighbouring
    // texels, which looks smoother when the picture is scaled.
    int filter;
    // GL_REPEAT tiles the picture when texture coordinates leave the range 0 to 1, as scrolling or
    // stretched strips need. GL_CLAMP_TO_EDGE holds the border texels instead, so the opposite
    // edge does not bleed in.
    int wrap;
};

// The first start-up block: cursors, window parts and the common effect textures.
const FixedTexture kFirstBlock[] = {
    {30011, "Interface\\CursorAttack2.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30012, "Interface\\Cursor.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30013, "Interface\\CursorPush.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30014, "Interface\\CursorAttack.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30015, "Interface\\CursorGet.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30016, "Interface\\CursorTalk.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30017, "Interface\\CursorRepair.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30018, "Interface\\CursorLeanAgainst.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30019, "Interface\\CursorSitDown.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30020, "Interface\\CursorDontMove.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {30549, "Monster\\iui06.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {30559, "Player\\dark3chima3.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31034, "Interface\\ok.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31035, "Interface\\ok2.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31036, "Interface\\cancel.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31037, "Interface\\cancel2.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    // The classic framed box's middle and end strips, whose files are the data set's own choice.
    {31044, "Interface\\frame_middle.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31045, "Interface\\frame_end.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31046, "Interface\\bar.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31047, "Interface\\back1.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31048, "Interface\\back2.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31049, "Interface\\back3.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31131, "Interface\\message_ok_b_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31132, "Interface\\loding_cancel_b_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31133, "Interface\\message_close_b_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31134, "Interface\\Button_Save.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31135, "Interface\\Button_AutoLogin.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31136, "Interface\\message_back.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31137, "Interface\\delete_secret_number.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31139, "Interface\\op1_stone.jpg", GL_NEAREST, GL_REPEAT},
    {31140, "Interface\\op1_back1.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31141, "Interface\\op1_back2.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31142, "Interface\\op1_back3.jpg", GL_NEAREST, GL_REPEAT},
    {31143, "Interface\\op1_back4.jpg", GL_NEAREST, GL_REPEAT},
    {31196, "Object31\\Flag.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31199, "Interface\\frame.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31200, "Interface\\i_attack.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31201, "Interface\\i_defense.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31202, "Interface\\i_wait.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31203, "Interface\\hourglass.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31204, "Interface\\b_command01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31205, "Interface\\b_command02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31206, "Interface\\b_group02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31207, "Interface\\b_zoomout01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31217, "Interface\\win_titlebar.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31218, "Interface\\win_button.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31219, "Interface\\win_size.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31220, "Interface\\win_resize.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31221, "Interface\\win_scrollbar.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31222, "Interface\\win_check.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31223, "Interface\\win_mail.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31224, "Interface\\win_mark.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31225, "Interface\\win_letter.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31226, "Interface\\win_man.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31227, "Interface\\win_push.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31229, "Interface\\win_question.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31231, "Local\\Halvornlogo.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31238, "Interface\\CursorID.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31243, "Interface\\BattleSkill.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31244, "Interface\\senatusmap.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31245, "Interface\\gate_button2.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31246, "Interface\\gate_button1.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31247, "Interface\\suho_button2.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31248, "Interface\\suho_button1.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31249, "Interface\\DoorCL.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31250, "Interface\\DoorOP.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31251, "Interface\\Progress_Back.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31252, "Interface\\Progress.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31253, "Interface\\dot.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31764, "Effect\\clouds2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31767, "Interface\\op1_b_all.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31768, "Interface\\op2_back1.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31769, "Interface\\op2_ch.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {TEXTURE_FLARE01, "Effect\\flare01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32003, "Object9\\Impack03.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32004, "Effect\\cra_04.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32005, "Effect\\Impack01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32018, "Effect\\blur01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32019, "Effect\\motion_blur.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32020, "Effect\\motion_blur_r.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32021, "Effect\\motion_mono.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32024, "Effect\\motion_blur_r3.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32025, "Effect\\gra.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32026, "Effect\\spinmark01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32027, "Effect\\flamestani.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32028, "Effect\\sword_blur.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32029, "Effect\\joint_sword_red.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32030, "Effect\\motion_blur_r2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32031, "Effect\\motion_blur_r3.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_ENV_CHROME01, "Effect\\Chrome01.jpg", GL_LINEAR, GL_REPEAT},
    {TEXTURE_BAB2, "Effect\\bab2.jpg", GL_LINEAR, GL_REPEAT},
    {32048, "Effect\\Spark02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_SPARK03, "Effect\\Spark03.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32050, "Effect\\Spark.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_THUNDER01, "Effect\\Thunder01.jpg", GL_LINEAR, GL_REPEAT},
    {32066, "Effect\\lightning2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32071, "Effect\\Fire01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32072, "Effect\\Fire02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32073, "Effect\\Fire03.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32074, "Effect\\Fire05.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32077, "Effect\\Flame01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32083, "Effect\\blood01.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32084, "Effect\\blood.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32095, "Effect\\Explotion01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32096, "Effect\\DinoE.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32101, "Effect\\smoke01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32102, "Effect\\smoke02.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32105, "Effect\\smoke05.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_ENV_SHINY01, "Effect\\Shiny01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_SHINY02, "Effect\\Shiny02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_SHINY03, "Effect\\Shiny03.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32116, "Effect\\eye01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32117, "Effect\\ring.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_SHINY04, "Effect\\Shiny04.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32119, "Effect\\shiny05.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_FLARE, "Effect\\Flare.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32132, "Effect\\Flare02.jpg", GL_LINEAR, GL_REPEAT},
    {TEXTURE_JOINT_THUNDER01, "Effect\\JointThunder01.jpg", GL_LINEAR, GL_REPEAT},
    {32138, "Effect\\JointLaser02.jpg", GL_LINEAR, GL_REPEAT},
    {TEXTURE_MAGIC_GROUND1, "Effect\\Magic_Ground1.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_MAGIC_GROUND2, "Effect\\Magic_Ground2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32142, "Effect\\Magic_Circle1.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32143, "Effect\\guild_ring01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32144, "Effect\\enemy_ring02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32146, "Effect\\clouds.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32153, "Effect\\coll.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32207, "Interface\\op2_volume3.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32208, "Interface\\op2_volume2.jpg", GL_NEAREST, GL_REPEAT},
    {32209, "Interface\\op2_volume1.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32211, "Effect\\Fire04.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32215, "Effect\\motion_blur_r2.jpg", GL_LINEAR, GL_REPEAT},
    {TEXTURE_ENV_CHROME02, "Effect\\Chrome02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32220, "Effect\\JointSpirit01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32222, "Effect\\Spark01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32223, "Effect\\JointLaser01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32224, "Effect\\JointEnergy01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32225, "Monster\\iui03.jpg", GL_LINEAR, GL_REPEAT},
    {32226, "Skill\\Skull.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32227, "Monster\\magic_H.tga", GL_LINEAR, GL_REPEAT},
    {32228, "Item\\t_lower_14m.tga", GL_LINEAR, GL_REPEAT},
    {TEXTURE_FLARE_BLUE, "Effect\\flareBlue.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32230, "Effect\\NSkill.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32231, "Effect\\flareRed.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32232, "Monster\\King11.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32233, "Monster\\Kni000.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32234, "Monster\\Kni011.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32235, "Monster\\Kni022.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32236, "Effect\\Flashing.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32237, "Effect\\Inferno.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32238, "Effect\\Lava.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32239, "Effect\\FireSnuff.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32240, "Effect\\Cratered.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32241, "Effect\\FormationMark.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32242, "Effect\\Plus.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32243, "Effect\\blur02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32250, "Effect\\eff_lighting.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32251, "Effect\\eff_lightinga01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32252, "Effect\\eff_lightinga02.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32253, "Effect\\eff_lightinga03.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32254, "Effect\\eff_lightinga04.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32255, "Effect\\eff_lightinga05.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32256, "Effect\\ScolTail.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32257, "Effect\\BowE.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_SHOCKWAVE, "Effect\\Shockwave.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_CLUD64, "Effect\\Clud64.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32261, "Skill\\SwordEff.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32263, "Effect\\fi01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32264, "Effect\\fi02.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32265, "Effect\\PoundingBall.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32266, "Effect\\Hole.jpg", GL_LINEAR, GL_REPEAT},
    {32267, "Effect\\Chrome03.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {TEXTURE_ENV_CHROME06, "Effect\\Chrome06.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32269, "Effect\\Chrome07.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32270, "Effect\\energy01.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {TEXTURE_ENERGY02, "Effect\\energy02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32274, "Item\\nfm03.jpg", GL_NEAREST, GL_REPEAT},
    {32275, "Effect\\Piercing.jpg", GL_LINEAR, GL_REPEAT},
    {32276, "Effect\\Magic_b.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32277, "Player\\kaa.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_SHOCK_WAVE, "Effect\\ShockWave.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32279, "Effect\\damage01mono.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32280, "Effect\\SwordEff_mono.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32281, "Effect\\flamestani.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32282, "Effect\\fantaF.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32283, "Effect\\fantaB.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32284, "Effect\\JointSpirit02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32285, "Skill\\pinkWave.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32286, "Effect\\WATERFALL1.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32287, "Effect\\WATERFALL2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32288, "Effect\\WATERFALL3.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32289, "Effect\\WATERFALL4.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32290, "Effect\\WATERFALL5.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32291, "Effect\\Impack03.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32295, "Monster\\buserbody_r.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32296, "Monster\\busersword_r.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32297, "Monster\\illumi_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32298, "Monster\\prsona_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32299, "Monster\\prsonass_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32300, "effect\\water.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32305, "Monster\\bladeeff2_r.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32310, "Skill\\younghtest1.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32311, "Skill\\younghtest3.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32312, "Skill\\gmmzine.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32324, "Effect\\partCharge1\\bujuckline.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32356, "Effect\\explotion01mono.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32358, "Interface\\Success_vivoza.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32359, "Interface\\Failure_vivoza.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32360, "Interface\\MonsterCount.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32369, "Effect\\firehik02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32370, "Monster\\totemgolem_leaf.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32371, "Effect\\empact01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32372, "Effect\\loungexflow.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {TEXTURE_PIN_LIGHTS, "Effect\\pin_lights.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32375, "Effect\\gostmark01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32376, "Effect\\mzine_typer2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32377, "Effect\\hikorora.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32378, "Effect\\lightmarks.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32379, "Effect\\cursorpin01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32380, "Effect\\cursorpin02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32384, "Effect\\smokelines01.jpg", GL_LINEAR, GL_REPEAT},
    {32385, "Effect\\smokelines02.jpg", GL_LINEAR, GL_REPEAT},
    {32386, "Effect\\smokelines03.jpg", GL_LINEAR, GL_REPEAT},
    {32387, "Effect\\lighting_mega01.jpg", GL_LINEAR, GL_REPEAT},
    {32388, "Effect\\lighting_mega02.jpg", GL_LINEAR, GL_REPEAT},
    {32389, "Effect\\lighting_mega03.jpg", GL_LINEAR, GL_REPEAT},
    {32390, "Effect\\firehik01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32391, "Effect\\firehik03.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32392, "Effect\\firehik_mono01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32393, "Effect\\firehik_mono02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32394, "Effect\\firehik_mono03.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32397, "Effect\\clouds3.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32398, "Monster\\icenightlight.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32399, "Item\\soketmagic_stape02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32400, "Effect\\lightmarks.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32401, "Effect\\lightmarks.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32402, "Skill\\twlighthik01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32403, "Skill\\2line_gost.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32404, "Effect\\firecracker0001.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32405, "Effect\\firecracker0002.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32406, "Effect\\firecracker0003.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32407, "Effect\\firecracker0004.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32408, "Effect\\firecracker0005.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32409, "Effect\\firecracker0006.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32410, "Effect\\firecracker0007.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32428, "Monster\\deasuler_cloth.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    // Loaded again under the same id: Shiny05 takes the place of Shiny04.
    {TEXTURE_SHINY04, "Effect\\Shiny05.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
};

// The second start-up block: further interface, item and monster textures.
const FixedTexture kSecondBlock[] = {
    {31255, "Interface\\menu01_new2_SD.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31256, "Interface\\ImgsMapName\\MapNameAddStrife.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31688, "Interface\\InGameShop\\ingame_pack_check.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31755, "NPC\\lumi.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31756, "item\\songko2_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31757, "skill\\unitedsoldier_wing.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31758, "skill\\illusionistcloth.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31759, "effect\\masker.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31760, "effect\\wind01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {31771, "Interface\\Sworn_mark_D_new.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {31772, "Interface\\Sworn_mark_V_new.tga", GL_NEAREST, GL_CLAMP_TO_EDGE},
    {32301, "Object39\\k_effect_01.JPG", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32313, "Item\\partCharge1\\entrance_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32314, "Item\\partCharge1\\juju_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32315, "Item\\partCharge1\\expensiveitem01_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32316, "Item\\partCharge1\\expensiveitem02a_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32317, "Item\\partCharge1\\expensiveitem02b_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32318, "Item\\partCharge1\\expensiveitem03a_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32319, "Item\\partCharge1\\expensiveitem03b_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32320, "Item\\partCharge1\\bujuck01alpa.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32321, "Item\\partCharge1\\monmark01a.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32322, "Item\\partCharge1\\monmark02a.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32323, "Item\\partCharge1\\monmark03a.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32325, "Item\\partCharge3\\alicecard_R.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32326, "Item\\Ingameshop\\kacama_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32327, "Item\\Ingameshop\\kacada_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32350, "Item\\partCharge3\\jujug_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32351, "Item\\partCharge3\\jujul_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32352, "Item\\partCharge3\\jujum_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32353, "Effect\\cherryblossom\\sakuras01.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32354, "Effect\\cherryblossom\\sakuras02.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32363, "Item\\deathbeamstone_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32364, "Item\\hellhorn_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32365, "Item\\phoenixfeather_R.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32366, "Item\\Deye_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32367, "Item\\wing3chaking2.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32395, "Monster\\serufanwand_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32396, "Monster\\serufanarm_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32411, "npc\\santa.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32412, "npc\\santa_baggage.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32422, "Item\\pandabody_R.jpg", GL_LINEAR, GL_REPEAT},
    {32423, "Monster\\DGicewalker_body.jpg", GL_LINEAR, GL_REPEAT},
    {32424, "Monster\\DGicewalker_R.jpg", GL_LINEAR, GL_REPEAT},
    {32425, "Monster\\Snake1.jpg", GL_LINEAR, GL_REPEAT},
    {32426, "NPC\\goldboit.jpg", GL_LINEAR, GL_REPEAT},
    {32427, "NPC\\goldline.jpg", GL_LINEAR, GL_REPEAT},
    {TEXTURE_FLARE01_RED, "effect\\flare01_red.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32430, "effect\\gra.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32431, "effect\\ring_of_gradation.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32433, "Monster\\AssassinLeader_body_R.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32457, "Item\\partCharge8\\rareitem_ticket_7_body.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32458, "Item\\partCharge8\\rareitem_ticket_8_body.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32459, "Item\\partCharge8\\rareitem_ticket_9_body.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32460, "Item\\partCharge8\\rareitem_ticket_10_body.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32461, "Item\\partCharge8\\rareitem_ticket_11_body.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32462, "Item\\partCharge8\\rareitem_ticket_12_body.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32463, "Item\\partCharge8\\DoppelCard.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32464, "Item\\partCharge8\\BarcaCard.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32465, "Item\\partCharge8\\Barca7Card.jpg", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32492, "Interface\\HPBar.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32493, "Interface\\HPBarBack.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32496, "Interface\\tooltip_bg01.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32497, "Interface\\tooltip_bg02.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32498, "Interface\\tooltip_bg03.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32499, "Interface\\tooltip_bg04.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32500, "Interface\\tooltip_bg06.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32501, "Interface\\tooltip_bg07.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32502, "Interface\\tooltip_bg08.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
    {32503, "Interface\\tooltip_bg09.tga", GL_LINEAR, GL_CLAMP_TO_EDGE},
};

// One sound row, filled by position in the order slot, file, buffers. Whether the sound is 3D is
// not a column: VisitSounds passes the same answer for all rows.
struct InterfaceSound {
    // The number by which the sound is later played or stopped. No slot occurs twice in the two
    // tables below, and a new row should keep it so, since a slot names one sound.
    int slot;
    // The whole path from the working folder, "Data\Sound\" included, because Sound adds no folder
    // of its own according to its contract.
    const char* file;
    // Handed on as the buffers argument of Sound. Only the row of slot 27 asks for 2; the others
    // ask for 1.
    int buffers;
};

// Slots 140 and 141 (the duel sounds) go with the first block, the rest after the tables.
const InterfaceSound kDuelSounds[] = {
    {140, "Data\\Sound\\iDuelWindow.wav", 1},
    {141, "Data\\Sound\\iDuelStart.wav", 1},
};
// Kept apart from the duel sounds because the two tables load at different moments: this one is
// the last load of OpenBasicData, so start-up code that runs earlier cannot count on these rows.
const InterfaceSound kInterfaceSounds[] = {
    {4, "Data\\Sound\\iTitle.wav", 1},          {25, "Data\\Sound\\iButtonClick.wav", 1},
    {26, "Data\\Sound\\ErrorInput.wav", 1},     {27, "Data\\Sound\\iButtonMove.wav", 2},
    {28, "Data\\Sound\\iCreateWindow.wav", 1},  {37, "Data\\Sound\\iRepair.wav", 1},
    {38, "Data\\Sound\\iWhisper.wav", 1},       {40, "Data\\Sound\\iFMSGAlert.wav", 1},
    {41, "Data\\Sound\\iFMailAlert.wav", 1},    {42, "Data\\Sound\\iFLogInAlert.wav", 1},
    {91, "Data\\Sound\\iEvent3min.wav", 1},     {92, "Data\\Sound\\iEventStart.wav", 1},
    {93, "Data\\Sound\\iEventEnd.wav", 1},
};

// N is deduced from the array itself, so a table can gain or lose rows without a count to
// maintain. A plain pointer would not compile here, which rules out walking a table whose length
// is lost.
template <size_t N>
void VisitTextures(AssetLoadVisitor& v, const FixedTexture (&textures)[N]) {
    // Rows are visited in table order, which the repeated TEXTURE_SHINY04 id depends on. The final
    // true marks each texture as required: with the loading visitor, one file that fails to load
    // ends the run.
    for (const FixedTexture& t : textures) v.Bitmap(t.id, t.file, t.filter, t.wrap, true);
}

// The counterpart of VisitTextures for sound rows, with the same deduced length. Being a template,
// it serves the 2 duel rows and the 13 interface rows alike.
template <size_t N>
void VisitSounds(AssetLoadVisitor& v, const InterfaceSound (&sounds)[N]) {
    // The false asks for a plain sound instead of a 3D one, as fits clicks and alerts that have no
    // place in the world.
    for (const InterfaceSound& s : sounds) v.Sound(s.slot, s.file, s.buffers, false);
}

}  // namespace

// Gives a visitor the fixed rows in the order in which OpenBasicData loads them, but without the
// gauge, the log line or the Xmas textures. OpenBasicData does not call this method; it walks the
// same tables itself to fit those steps in between. A new table therefore has to be added in both
// places, or tools and tests would see a different set from the one the client loads.
void VisitStartupTextures(AssetLoadVisitor& visitor) {
    VisitTextures(visitor, kFirstBlock);
    // Sounds are visited here despite the method's name, so a visitor given to it must be ready
    // for Sound calls as well as Bitmap calls.
    VisitSounds(visitor, kDuelSounds);
    VisitTextures(visitor, kSecondBlock);
}

// Separate from VisitStartupTextures because these rows are loaded much later, after the data
// files. A caller that wants the complete set of fixed rows has to call both methods.
void VisitInterfaceSounds(AssetLoadVisitor& visitor) { VisitSounds(visitor, kInterfaceSounds); }

// Runs the whole start-up load from top to bottom and returns when it is done. The device context
// serves only to draw the gauge. There is no result to check: a fixed texture that cannot be
// loaded ends the run inside the load call. The order of the model, prefetch and texture calls
// matters, so a new stage should go between complete groups and not inside one.
void OpenBasicData(void* dc) {
    // The tables are handed to this visitor row by row, so each row is loaded as soon as it is
    // visited, with no queue in between.
    AssetLoadVisitor& load = AssetLoader();
    // Each gauge call passes the current value and then raises it. The eleven calls below pass 0
    // to 10 and leave step at 11, equal to kProgressTotal. One more gauge call needs a total of
    // 12, and one fewer needs 10.
    int step = 0;
    // Drawn before the first load, so the gauge is asked for at step 0 before the long first block
    // starts.
    RenderProgress(dc, step++);
    // The first block goes ahead of all models, so the cursors, window parts and common effect
    // textures it lists are registered before any later stage.
    VisitTextures(load, kFirstBlock);
    // Only two rows, loaded between the texture blocks and not with the other interface sounds.
    // VisitStartupTextures keeps them in the same place.
    VisitSounds(load, kDuelSounds);
    // These textures come from a loader of their own and not from a table here, so a visitor given
    // to VisitStartupTextures does not hear of them.
    LoadXmasTextures();
    // Step 1 covers the first block, the duel sounds and the Xmas textures together.
    RenderProgress(dc, step++);
    // No id of this block occurs in the first one, so nothing loaded above is replaced by it.
    VisitTextures(load, kSecondBlock);
    // Both blocks require each of their textures, so when this line stands in the log, all of them
    // were loaded. If the log stops before it, the failure lies in the work above. The string
    // carries its own line end.
    g_ErrorReport.Write("> First Load Files OK.\r\n");

    // Each texture loader walks the meshes of the models loaded before it.
    // The models' own pictures are known once they are loaded: the workers decode them while the
    // gauge's frame is drawn.
    OpenPlayerModels();
    // Takes the visiting function itself and not a list, because the list depends on the models
    // just loaded. The call has to stay between OpenPlayerModels and OpenPlayerTextures: earlier
    // there are no meshes to name the pictures, and later the pictures would already have been
    // needed.
    PrefetchVisitedPictures(VisitPlayerTextures);
    // Placed between the prefetch and the texture load on purpose: the time spent drawing the
    // frame is time in which the workers can decode.
    RenderProgress(dc, step++);
    // Depends on OpenPlayerModels having run, since it finds its files through the meshes of those
    // models. A model added after this point would not get its textures from here.
    OpenPlayerTextures();
    RenderProgress(dc, step++);
    // The items repeat the pattern of the player: models, prefetch, gauge, textures. The player's
    // group is complete by now, so the two groups do not overlap.
    OpenItemModels();
    // Uses the visitor of the item textures this time. The function given here has to match the
    // texture loader that follows, or the workers would prepare pictures that the next stage does
    // not ask for.
    PrefetchVisitedPictures(VisitItemTextures);
    RenderProgress(dc, step++);
    // Has to follow OpenItemModels for the same reason as the player textures: the meshes tell
    // which files to load.
    OpenItemTextures();
    // Step 5 closes the item group, so the gauge has moved twice for the items, once after their
    // models and once after their textures.
    RenderProgress(dc, step++);
    // A single call with no prefetch and no separate texture call beside it, so this stage takes
    // just one gauge step.
    OpenSkillModels();
    RenderProgress(dc, step++);
    // Comes after the last model stage of this method, so no model load shown here follows the
    // window textures.
    OpenInterfaceTextures();
    RenderProgress(dc, step++);
    // Loads the common sounds only. The interface sounds have a table of their own and follow
    // after the data files.
    OpenSounds();
    // Step 8 is the last gauge call before the data files, and the gauge then stands still through
    // nineteen calls until step 9. A slow or failing data file therefore shows up as a gauge that
    // stays here.
    RenderProgress(dc, step++);

    // The first of the data files. It is given no path, unlike most of the calls below, so its
    // source has to be looked up in the loader itself.
    LoadServerList();
    // Paths of the data files are written in full from the working folder, so the client has to
    // run with the folder that holds "Data" as its current one.
    LoadDialogTable("Data\\Local\\Dialog.bmd");
    LoadItemTable("Data\\Local\\Item.bmd");
    OpenMoveCommandData("Data\\Local\\movereq.bmd");
    LoadNpcNames("Data\\Local\\NpcName.txt");
    g_csQuest.LoadQuestFile("Data\\Local\\Quest.bmd");
    LoadSkillTable("Data\\Local\\Skill.bmd");
    g_SocketItemMgr.Load("Data\\Local\\SocketItem.bmd");
    // The mask limits the load to what start-up asks for. IsForbiddenName reads texts 457 and 458
    // from this table, so its reserved words depend on this load.
    g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP);
    // Read from "Data\" directly and not from "Data\Local\", as is the gate table further down.
    // The two folders must not be mixed up when files are moved.
    ReadMacroFile("Data\\Macro.txt");
    // Both this call and the quest load after it take no path, so the file names are the business
    // of those classes.
    CSItemOption::GetInstance()->Load();
    g_QuestMng.LoadQuestData();
    LoadGateTable("Data\\Gate.bmd");
    // The checks of chat lines and names read their word arrays and counts without loading
    // anything themselves. With a count of 0 they find no word and let each text pass, so the two
    // filter tables belong in start-up, before any text is typed.
    LoadFilterTable("Data\\Local\\Filter.bmd");
    LoadFilterNameTable("Data\\Local\\FilterName.bmd");
    LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd");
    LoadMasterSkillTreeData("Data\\Local\\MasterSkillTreeData.bmd");
    LoadMasterSkillTooltip("Data\\Local\\MasterSkillTooltip.bmd");
    CItemPrice::GetInstance();  // read here, so a file it cannot read is said at start-up, not at the first price
    // One step for all the data files together, whatever their number, so a further table can be
    // added above without touching kProgressTotal.
    RenderProgress(dc, step++);

    // The same rows that VisitInterfaceSounds shows to other visitors, here given to the loading
    // one. Both go through kInterfaceSounds, so a row added there reaches both.
    VisitSounds(load, kInterfaceSounds);
    // The last call passes 10, one less than the total, because the steps count from 0.
    RenderProgress(dc, step++);
}
