// The start-up loader of the client's basic data (least form: the fixed textures, the sounds and the
// tables whose loaders exist).
#include "assets/basic_data.h"

#include <cstdint>

#include "app/error_report.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "data/class_change_quests.h"
#include "data/move_command_data.h"
#include "data/quest_manager.h"
#include "data/item_table.h"
#include "data/set_item_options.h"
#include "data/skill_table.h"
#include "data/socket_items.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "ui/login/ui_mng.h"

namespace {

constexpr int kProgressTotal = 11;

constexpr int kNearest = 0x2600;
constexpr int kLinear = 0x2601;
constexpr int kRepeat = 0x2901;
constexpr int kClamp = 0x812F;

struct FixedTexture {
    uint32_t id;
    const char* file;  // under "Data\"
    int filter;
    int wrap;
};

// The first start-up block: cursors, window parts and the common effect textures.
const FixedTexture kFirstBlock[] = {
    {30011, "Interface\\CursorAttack2.tga", kNearest, kClamp},
    {30012, "Interface\\Cursor.tga", kLinear, kClamp},
    {30013, "Interface\\CursorPush.tga", kLinear, kClamp},
    {30014, "Interface\\CursorAttack.tga", kLinear, kClamp},
    {30015, "Interface\\CursorGet.tga", kLinear, kClamp},
    {30016, "Interface\\CursorTalk.tga", kLinear, kClamp},
    {30017, "Interface\\CursorRepair.tga", kLinear, kClamp},
    {30018, "Interface\\CursorLeanAgainst.tga", kLinear, kClamp},
    {30019, "Interface\\CursorSitDown.tga", kLinear, kClamp},
    {30020, "Interface\\CursorDontMove.tga", kLinear, kClamp},
    {30549, "Monster\\iui06.jpg", kNearest, kClamp},
    {30559, "Player\\dark3chima3.tga", kLinear, kClamp},
    {31034, "Interface\\ok.jpg", kNearest, kClamp},
    {31035, "Interface\\ok2.jpg", kNearest, kClamp},
    {31036, "Interface\\cancel.jpg", kNearest, kClamp},
    {31037, "Interface\\cancel2.jpg", kNearest, kClamp},
    {31046, "Interface\\bar.jpg", kNearest, kClamp},
    {31047, "Interface\\back1.jpg", kNearest, kClamp},
    {31048, "Interface\\back2.jpg", kNearest, kClamp},
    {31049, "Interface\\back3.jpg", kNearest, kClamp},
    {31131, "Interface\\message_ok_b_all.tga", kNearest, kClamp},
    {31132, "Interface\\loding_cancel_b_all.tga", kNearest, kClamp},
    {31133, "Interface\\message_close_b_all.tga", kNearest, kClamp},
    {31134, "Interface\\Button_Save.tga", kNearest, kClamp},
    {31135, "Interface\\Button_AutoLogin.tga", kNearest, kClamp},
    {31136, "Interface\\message_back.tga", kNearest, kClamp},
    {31137, "Interface\\delete_secret_number.tga", kNearest, kClamp},
    {31139, "Interface\\op1_stone.jpg", kNearest, kRepeat},
    {31140, "Interface\\op1_back1.tga", kNearest, kClamp},
    {31141, "Interface\\op1_back2.tga", kNearest, kClamp},
    {31142, "Interface\\op1_back3.jpg", kNearest, kRepeat},
    {31143, "Interface\\op1_back4.jpg", kNearest, kRepeat},
    {31196, "Object31\\Flag.tga", kLinear, kClamp},
    {31199, "Interface\\frame.tga", kNearest, kClamp},
    {31200, "Interface\\i_attack.tga", kNearest, kClamp},
    {31201, "Interface\\i_defense.tga", kNearest, kClamp},
    {31202, "Interface\\i_wait.tga", kNearest, kClamp},
    {31203, "Interface\\hourglass.tga", kNearest, kClamp},
    {31204, "Interface\\b_command01.jpg", kNearest, kClamp},
    {31205, "Interface\\b_command02.jpg", kNearest, kClamp},
    {31206, "Interface\\b_group02.jpg", kNearest, kClamp},
    {31207, "Interface\\b_zoomout01.jpg", kNearest, kClamp},
    {31217, "Interface\\win_titlebar.jpg", kNearest, kClamp},
    {31218, "Interface\\win_button.tga", kNearest, kClamp},
    {31219, "Interface\\win_size.jpg", kNearest, kClamp},
    {31220, "Interface\\win_resize.tga", kNearest, kClamp},
    {31221, "Interface\\win_scrollbar.jpg", kNearest, kClamp},
    {31222, "Interface\\win_check.tga", kNearest, kClamp},
    {31223, "Interface\\win_mail.tga", kNearest, kClamp},
    {31224, "Interface\\win_mark.tga", kNearest, kClamp},
    {31225, "Interface\\win_letter.jpg", kNearest, kClamp},
    {31226, "Interface\\win_man.jpg", kNearest, kClamp},
    {31227, "Interface\\win_push.jpg", kNearest, kClamp},
    {31229, "Interface\\win_question.tga", kNearest, kClamp},
    {31231, "Local\\Halvornlogo.jpg", kNearest, kClamp},
    {31238, "Interface\\CursorID.tga", kNearest, kClamp},
    {31243, "Interface\\BattleSkill.tga", kNearest, kClamp},
    {31244, "Interface\\senatusmap.jpg", kNearest, kClamp},
    {31245, "Interface\\gate_button2.jpg", kNearest, kClamp},
    {31246, "Interface\\gate_button1.jpg", kNearest, kClamp},
    {31247, "Interface\\suho_button2.jpg", kNearest, kClamp},
    {31248, "Interface\\suho_button1.jpg", kNearest, kClamp},
    {31249, "Interface\\DoorCL.jpg", kNearest, kClamp},
    {31250, "Interface\\DoorOP.jpg", kNearest, kClamp},
    {31251, "Interface\\Progress_Back.jpg", kNearest, kClamp},
    {31252, "Interface\\Progress.jpg", kNearest, kClamp},
    {31253, "Interface\\dot.tga", kNearest, kClamp},
    {31764, "Effect\\clouds2.jpg", kLinear, kClamp},
    {31767, "Interface\\op1_b_all.tga", kNearest, kClamp},
    {31768, "Interface\\op2_back1.tga", kNearest, kClamp},
    {31769, "Interface\\op2_ch.tga", kNearest, kClamp},
    {32002, "Effect\\flare01.jpg", kLinear, kClamp},
    {32003, "Object9\\Impack03.jpg", kLinear, kClamp},
    {32004, "Effect\\cra_04.jpg", kLinear, kClamp},
    {32005, "Effect\\Impack01.jpg", kLinear, kClamp},
    {32018, "Effect\\blur01.jpg", kNearest, kClamp},
    {32019, "Effect\\motion_blur.jpg", kNearest, kClamp},
    {32020, "Effect\\motion_blur_r.jpg", kNearest, kClamp},
    {32021, "Effect\\motion_mono.jpg", kNearest, kClamp},
    {32024, "Effect\\motion_blur_r3.jpg", kNearest, kClamp},
    {32025, "Effect\\gra.jpg", kNearest, kClamp},
    {32026, "Effect\\spinmark01.jpg", kNearest, kClamp},
    {32027, "Effect\\flamestani.jpg", kLinear, kClamp},
    {32028, "Effect\\sword_blur.jpg", kLinear, kClamp},
    {32029, "Effect\\joint_sword_red.jpg", kLinear, kClamp},
    {32030, "Effect\\motion_blur_r2.jpg", kLinear, kClamp},
    {32031, "Effect\\motion_blur_r3.jpg", kLinear, kClamp},
    {32042, "Effect\\Chrome01.jpg", kLinear, kRepeat},
    {32043, "Effect\\bab2.jpg", kLinear, kRepeat},
    {32048, "Effect\\Spark02.jpg", kLinear, kClamp},
    {32049, "Effect\\Spark03.jpg", kLinear, kClamp},
    {32050, "Effect\\Spark.jpg", kLinear, kClamp},
    {32054, "Effect\\Thunder01.jpg", kLinear, kRepeat},
    {32066, "Effect\\lightning2.jpg", kLinear, kClamp},
    {32071, "Effect\\Fire01.jpg", kLinear, kClamp},
    {32072, "Effect\\Fire02.jpg", kLinear, kClamp},
    {32073, "Effect\\Fire03.jpg", kLinear, kClamp},
    {32074, "Effect\\Fire05.jpg", kLinear, kClamp},
    {32077, "Effect\\Flame01.jpg", kLinear, kClamp},
    {32083, "Effect\\blood01.tga", kLinear, kClamp},
    {32084, "Effect\\blood.tga", kLinear, kClamp},
    {32095, "Effect\\Explotion01.jpg", kLinear, kClamp},
    {32096, "Effect\\DinoE.jpg", kLinear, kClamp},
    {32101, "Effect\\smoke01.jpg", kLinear, kClamp},
    {32102, "Effect\\smoke02.tga", kLinear, kClamp},
    {32105, "Effect\\smoke05.tga", kLinear, kClamp},
    {32113, "Effect\\Shiny01.jpg", kLinear, kClamp},
    {32114, "Effect\\Shiny02.jpg", kLinear, kClamp},
    {32115, "Effect\\Shiny03.jpg", kLinear, kClamp},
    {32116, "Effect\\eye01.jpg", kLinear, kClamp},
    {32117, "Effect\\ring.jpg", kLinear, kClamp},
    {32118, "Effect\\Shiny04.jpg", kLinear, kClamp},
    {32119, "Effect\\shiny05.jpg", kLinear, kClamp},
    {32131, "Effect\\Flare.jpg", kLinear, kClamp},
    {32132, "Effect\\Flare02.jpg", kLinear, kRepeat},
    {32134, "Effect\\JointThunder01.jpg", kLinear, kRepeat},
    {32138, "Effect\\JointLaser02.jpg", kLinear, kRepeat},
    {32140, "Effect\\Magic_Ground1.jpg", kLinear, kClamp},
    {32141, "Effect\\Magic_Ground2.jpg", kLinear, kClamp},
    {32142, "Effect\\Magic_Circle1.jpg", kLinear, kClamp},
    {32143, "Effect\\guild_ring01.jpg", kLinear, kClamp},
    {32144, "Effect\\enemy_ring02.jpg", kLinear, kClamp},
    {32146, "Effect\\clouds.jpg", kLinear, kClamp},
    {32153, "Effect\\coll.jpg", kLinear, kClamp},
    {32207, "Interface\\op2_volume3.tga", kNearest, kClamp},
    {32208, "Interface\\op2_volume2.jpg", kNearest, kRepeat},
    {32209, "Interface\\op2_volume1.tga", kNearest, kClamp},
    {32211, "Effect\\Fire04.jpg", kLinear, kClamp},
    {32215, "Effect\\motion_blur_r2.jpg", kLinear, kRepeat},
    {32216, "Effect\\Chrome02.jpg", kNearest, kClamp},
    {32220, "Effect\\JointSpirit01.jpg", kLinear, kClamp},
    {32222, "Effect\\Spark01.jpg", kLinear, kClamp},
    {32223, "Effect\\JointLaser01.jpg", kLinear, kClamp},
    {32224, "Effect\\JointEnergy01.jpg", kLinear, kClamp},
    {32225, "Monster\\iui03.jpg", kLinear, kRepeat},
    {32226, "Skill\\Skull.jpg", kNearest, kClamp},
    {32227, "Monster\\magic_H.tga", kLinear, kRepeat},
    {32228, "Item\\t_lower_14m.tga", kLinear, kRepeat},
    {32229, "Effect\\flareBlue.jpg", kLinear, kClamp},
    {32230, "Effect\\NSkill.jpg", kLinear, kClamp},
    {32231, "Effect\\flareRed.jpg", kLinear, kClamp},
    {32232, "Monster\\King11.jpg", kLinear, kClamp},
    {32233, "Monster\\Kni000.jpg", kLinear, kClamp},
    {32234, "Monster\\Kni011.jpg", kLinear, kClamp},
    {32235, "Monster\\Kni022.jpg", kLinear, kClamp},
    {32236, "Effect\\Flashing.jpg", kLinear, kClamp},
    {32237, "Effect\\Inferno.jpg", kLinear, kClamp},
    {32238, "Effect\\Lava.jpg", kLinear, kClamp},
    {32239, "Effect\\FireSnuff.jpg", kLinear, kClamp},
    {32240, "Effect\\Cratered.tga", kNearest, kClamp},
    {32241, "Effect\\FormationMark.tga", kNearest, kClamp},
    {32242, "Effect\\Plus.tga", kNearest, kClamp},
    {32243, "Effect\\blur02.jpg", kNearest, kClamp},
    {32250, "Effect\\eff_lighting.jpg", kNearest, kClamp},
    {32251, "Effect\\eff_lightinga01.jpg", kNearest, kClamp},
    {32252, "Effect\\eff_lightinga02.jpg", kNearest, kClamp},
    {32253, "Effect\\eff_lightinga03.jpg", kNearest, kClamp},
    {32254, "Effect\\eff_lightinga04.jpg", kNearest, kClamp},
    {32255, "Effect\\eff_lightinga05.jpg", kNearest, kClamp},
    {32256, "Effect\\ScolTail.jpg", kLinear, kClamp},
    {32257, "Effect\\BowE.jpg", kLinear, kClamp},
    {32258, "Effect\\Shockwave.jpg", kLinear, kClamp},
    {32260, "Effect\\Clud64.jpg", kLinear, kClamp},
    {32261, "Skill\\SwordEff.jpg", kLinear, kClamp},
    {32263, "Effect\\fi01.jpg", kLinear, kClamp},
    {32264, "Effect\\fi02.tga", kLinear, kClamp},
    {32265, "Effect\\PoundingBall.jpg", kLinear, kClamp},
    {32266, "Effect\\Hole.jpg", kLinear, kRepeat},
    {32267, "Effect\\Chrome03.jpg", kNearest, kClamp},
    {32268, "Effect\\Chrome06.jpg", kNearest, kClamp},
    {32269, "Effect\\Chrome07.jpg", kNearest, kClamp},
    {32270, "Effect\\energy01.jpg", kNearest, kClamp},
    {32271, "Effect\\energy02.jpg", kLinear, kClamp},
    {32274, "Item\\nfm03.jpg", kNearest, kRepeat},
    {32275, "Effect\\Piercing.jpg", kLinear, kRepeat},
    {32276, "Effect\\Magic_b.jpg", kNearest, kClamp},
    {32277, "Player\\kaa.tga", kLinear, kClamp},
    {32278, "Effect\\ShockWave.jpg", kLinear, kClamp},
    {32279, "Effect\\damage01mono.jpg", kLinear, kClamp},
    {32280, "Effect\\SwordEff_mono.jpg", kLinear, kClamp},
    {32281, "Effect\\flamestani.jpg", kLinear, kClamp},
    {32282, "Effect\\fantaF.jpg", kLinear, kClamp},
    {32283, "Effect\\fantaB.jpg", kLinear, kClamp},
    {32284, "Effect\\JointSpirit02.jpg", kLinear, kClamp},
    {32285, "Skill\\pinkWave.jpg", kLinear, kClamp},
    {32286, "Effect\\WATERFALL1.jpg", kLinear, kClamp},
    {32287, "Effect\\WATERFALL2.jpg", kLinear, kClamp},
    {32288, "Effect\\WATERFALL3.jpg", kLinear, kClamp},
    {32289, "Effect\\WATERFALL4.jpg", kLinear, kClamp},
    {32290, "Effect\\WATERFALL5.jpg", kLinear, kClamp},
    {32291, "Effect\\Impack03.jpg", kLinear, kClamp},
    {32295, "Monster\\buserbody_r.jpg", kLinear, kClamp},
    {32296, "Monster\\busersword_r.jpg", kLinear, kClamp},
    {32297, "Monster\\illumi_R.jpg", kLinear, kClamp},
    {32298, "Monster\\prsona_R.jpg", kLinear, kClamp},
    {32299, "Monster\\prsonass_R.jpg", kLinear, kClamp},
    {32300, "effect\\water.jpg", kLinear, kClamp},
    {32305, "Monster\\bladeeff2_r.jpg", kLinear, kClamp},
    {32310, "Skill\\younghtest1.tga", kNearest, kClamp},
    {32311, "Skill\\younghtest3.tga", kNearest, kClamp},
    {32312, "Skill\\gmmzine.jpg", kLinear, kClamp},
    {32324, "Effect\\partCharge1\\bujuckline.jpg", kLinear, kClamp},
    {32356, "Effect\\explotion01mono.jpg", kLinear, kClamp},
    {32358, "Interface\\Success_vivoza.tga", kLinear, kClamp},
    {32359, "Interface\\Failure_vivoza.tga", kLinear, kClamp},
    {32360, "Interface\\MonsterCount.tga", kLinear, kClamp},
    {32369, "Effect\\firehik02.jpg", kLinear, kClamp},
    {32370, "Monster\\totemgolem_leaf.tga", kLinear, kClamp},
    {32371, "Effect\\empact01.jpg", kLinear, kClamp},
    {32372, "Effect\\loungexflow.jpg", kLinear, kClamp},
    {32374, "Effect\\pin_lights.jpg", kLinear, kClamp},
    {32375, "Effect\\gostmark01.jpg", kLinear, kClamp},
    {32376, "Effect\\mzine_typer2.jpg", kLinear, kClamp},
    {32377, "Effect\\hikorora.jpg", kLinear, kClamp},
    {32378, "Effect\\lightmarks.jpg", kLinear, kClamp},
    {32379, "Effect\\cursorpin01.jpg", kLinear, kClamp},
    {32380, "Effect\\cursorpin02.jpg", kLinear, kClamp},
    {32384, "Effect\\smokelines01.jpg", kLinear, kRepeat},
    {32385, "Effect\\smokelines02.jpg", kLinear, kRepeat},
    {32386, "Effect\\smokelines03.jpg", kLinear, kRepeat},
    {32387, "Effect\\lighting_mega01.jpg", kLinear, kRepeat},
    {32388, "Effect\\lighting_mega02.jpg", kLinear, kRepeat},
    {32389, "Effect\\lighting_mega03.jpg", kLinear, kRepeat},
    {32390, "Effect\\firehik01.jpg", kLinear, kClamp},
    {32391, "Effect\\firehik03.jpg", kLinear, kClamp},
    {32392, "Effect\\firehik_mono01.jpg", kLinear, kClamp},
    {32393, "Effect\\firehik_mono02.jpg", kLinear, kClamp},
    {32394, "Effect\\firehik_mono03.jpg", kLinear, kClamp},
    {32397, "Effect\\clouds3.jpg", kLinear, kClamp},
    {32398, "Monster\\icenightlight.jpg", kLinear, kClamp},
    {32399, "Item\\soketmagic_stape02.jpg", kLinear, kClamp},
    {32400, "Effect\\lightmarks.jpg", kLinear, kClamp},
    {32401, "Effect\\lightmarks.jpg", kLinear, kClamp},
    {32402, "Skill\\twlighthik01.jpg", kLinear, kClamp},
    {32403, "Skill\\2line_gost.jpg", kLinear, kClamp},
    {32404, "Effect\\firecracker0001.jpg", kNearest, kClamp},
    {32405, "Effect\\firecracker0002.jpg", kNearest, kClamp},
    {32406, "Effect\\firecracker0003.jpg", kNearest, kClamp},
    {32407, "Effect\\firecracker0004.jpg", kNearest, kClamp},
    {32408, "Effect\\firecracker0005.jpg", kNearest, kClamp},
    {32409, "Effect\\firecracker0006.jpg", kNearest, kClamp},
    {32410, "Effect\\firecracker0007.jpg", kNearest, kClamp},
    {32428, "Monster\\deasuler_cloth.tga", kLinear, kClamp},
    // Loaded again under the same id: Shiny05 takes the place of Shiny04.
    {32118, "Effect\\Shiny05.jpg", kLinear, kClamp},
};

// The second start-up block: further interface, item and monster textures.
const FixedTexture kSecondBlock[] = {
    {31255, "Interface\\menu01_new2_SD.jpg", kNearest, kClamp},
    {31256, "Interface\\ImgsMapName\\MapNameAddStrife.tga", kNearest, kClamp},
    {31688, "Interface\\InGameShop\\ingame_pack_check.tga", kLinear, kClamp},
    {31755, "NPC\\lumi.jpg", kLinear, kClamp},
    {31756, "item\\songko2_R.jpg", kLinear, kClamp},
    {31757, "skill\\unitedsoldier_wing.tga", kNearest, kClamp},
    {31758, "skill\\illusionistcloth.tga", kNearest, kClamp},
    {31759, "effect\\masker.jpg", kLinear, kClamp},
    {31760, "effect\\wind01.jpg", kLinear, kClamp},
    {31771, "Interface\\Sworn_mark_D_new.tga", kNearest, kClamp},
    {31772, "Interface\\Sworn_mark_V_new.tga", kNearest, kClamp},
    {32301, "Object39\\k_effect_01.JPG", kLinear, kClamp},
    {32313, "Item\\partCharge1\\entrance_R.jpg", kLinear, kClamp},
    {32314, "Item\\partCharge1\\juju_R.jpg", kLinear, kClamp},
    {32315, "Item\\partCharge1\\expensiveitem01_R.jpg", kLinear, kClamp},
    {32316, "Item\\partCharge1\\expensiveitem02a_R.jpg", kLinear, kClamp},
    {32317, "Item\\partCharge1\\expensiveitem02b_R.jpg", kLinear, kClamp},
    {32318, "Item\\partCharge1\\expensiveitem03a_R.jpg", kLinear, kClamp},
    {32319, "Item\\partCharge1\\expensiveitem03b_R.jpg", kLinear, kClamp},
    {32320, "Item\\partCharge1\\bujuck01alpa.jpg", kLinear, kClamp},
    {32321, "Item\\partCharge1\\monmark01a.jpg", kLinear, kClamp},
    {32322, "Item\\partCharge1\\monmark02a.jpg", kLinear, kClamp},
    {32323, "Item\\partCharge1\\monmark03a.jpg", kLinear, kClamp},
    {32325, "Item\\partCharge3\\alicecard_R.tga", kLinear, kClamp},
    {32326, "Item\\Ingameshop\\kacama_R.jpg", kLinear, kClamp},
    {32327, "Item\\Ingameshop\\kacada_R.jpg", kLinear, kClamp},
    {32350, "Item\\partCharge3\\jujug_R.jpg", kLinear, kClamp},
    {32351, "Item\\partCharge3\\jujul_R.jpg", kLinear, kClamp},
    {32352, "Item\\partCharge3\\jujum_R.jpg", kLinear, kClamp},
    {32353, "Effect\\cherryblossom\\sakuras01.jpg", kLinear, kClamp},
    {32354, "Effect\\cherryblossom\\sakuras02.jpg", kLinear, kClamp},
    {32363, "Item\\deathbeamstone_R.jpg", kLinear, kClamp},
    {32364, "Item\\hellhorn_R.jpg", kLinear, kClamp},
    {32365, "Item\\phoenixfeather_R.tga", kLinear, kClamp},
    {32366, "Item\\Deye_R.jpg", kLinear, kClamp},
    {32367, "Item\\wing3chaking2.jpg", kLinear, kClamp},
    {32395, "Monster\\serufanwand_R.jpg", kLinear, kClamp},
    {32396, "Monster\\serufanarm_R.jpg", kLinear, kClamp},
    {32411, "npc\\santa.jpg", kLinear, kClamp},
    {32412, "npc\\santa_baggage.jpg", kLinear, kClamp},
    {32422, "Item\\pandabody_R.jpg", kLinear, kRepeat},
    {32423, "Monster\\DGicewalker_body.jpg", kLinear, kRepeat},
    {32424, "Monster\\DGicewalker_R.jpg", kLinear, kRepeat},
    {32425, "Monster\\Snake1.jpg", kLinear, kRepeat},
    {32426, "NPC\\goldboit.jpg", kLinear, kRepeat},
    {32427, "NPC\\goldline.jpg", kLinear, kRepeat},
    {32429, "effect\\flare01_red.jpg", kLinear, kClamp},
    {32430, "effect\\gra.jpg", kLinear, kClamp},
    {32431, "effect\\ring_of_gradation.jpg", kLinear, kClamp},
    {32433, "Monster\\AssassinLeader_body_R.jpg", kLinear, kClamp},
    {32457, "Item\\partCharge8\\rareitem_ticket_7_body.jpg", kLinear, kClamp},
    {32458, "Item\\partCharge8\\rareitem_ticket_8_body.jpg", kLinear, kClamp},
    {32459, "Item\\partCharge8\\rareitem_ticket_9_body.jpg", kLinear, kClamp},
    {32460, "Item\\partCharge8\\rareitem_ticket_10_body.jpg", kLinear, kClamp},
    {32461, "Item\\partCharge8\\rareitem_ticket_11_body.jpg", kLinear, kClamp},
    {32462, "Item\\partCharge8\\rareitem_ticket_12_body.jpg", kLinear, kClamp},
    {32463, "Item\\partCharge8\\DoppelCard.jpg", kLinear, kClamp},
    {32464, "Item\\partCharge8\\BarcaCard.jpg", kLinear, kClamp},
    {32465, "Item\\partCharge8\\Barca7Card.jpg", kLinear, kClamp},
    {32492, "Interface\\HPBar.tga", kLinear, kClamp},
    {32493, "Interface\\HPBarBack.tga", kLinear, kClamp},
    {32496, "Interface\\tooltip_bg01.tga", kLinear, kClamp},
    {32497, "Interface\\tooltip_bg02.tga", kLinear, kClamp},
    {32498, "Interface\\tooltip_bg03.tga", kLinear, kClamp},
    {32499, "Interface\\tooltip_bg04.tga", kLinear, kClamp},
    {32500, "Interface\\tooltip_bg06.tga", kLinear, kClamp},
    {32501, "Interface\\tooltip_bg07.tga", kLinear, kClamp},
    {32502, "Interface\\tooltip_bg08.tga", kLinear, kClamp},
    {32503, "Interface\\tooltip_bg09.tga", kLinear, kClamp},
};

struct InterfaceSound {
    int slot;
    const char* file;
    int buffers;
};

// Slots 140 and 141 (the duel sounds) go with the first block, the rest after the tables.
const InterfaceSound kDuelSounds[] = {
    {140, "Data\\Sound\\iDuelWindow.wav", 1},
    {141, "Data\\Sound\\iDuelStart.wav", 1},
};
const InterfaceSound kInterfaceSounds[] = {
    {4, "Data\\Sound\\iTitle.wav", 1},          {25, "Data\\Sound\\iButtonClick.wav", 1},
    {26, "Data\\Sound\\ErrorInput.wav", 1},     {27, "Data\\Sound\\iButtonMove.wav", 2},
    {28, "Data\\Sound\\iCreateWindow.wav", 1},  {37, "Data\\Sound\\iRepair.wav", 1},
    {38, "Data\\Sound\\iWhisper.wav", 1},       {40, "Data\\Sound\\iFMSGAlert.wav", 1},
    {41, "Data\\Sound\\iFMailAlert.wav", 1},    {42, "Data\\Sound\\iFLogInAlert.wav", 1},
    {91, "Data\\Sound\\iEvent3min.wav", 1},     {92, "Data\\Sound\\iEventStart.wav", 1},
    {93, "Data\\Sound\\iEventEnd.wav", 1},
};

template <size_t N>
void LoadTextures(const FixedTexture (&textures)[N]) {
    for (const FixedTexture& t : textures) LoadBitmap(t.file, t.id, t.filter, t.wrap, true);
}

template <size_t N>
void LoadSounds(const InterfaceSound (&sounds)[N]) {
    for (const InterfaceSound& s : sounds) LoadSoundEffect(s.slot, s.file, s.buffers, false);
}

}  // namespace

void OpenBasicData(void* dc) {
    CUIMng& title = GetUIMng();
    int step = 0;
    title.RenderTitleProgress(dc, step++, kProgressTotal);
    LoadTextures(kFirstBlock);
    LoadSounds(kDuelSounds);
    title.RenderTitleProgress(dc, step++, kProgressTotal);
    LoadTextures(kSecondBlock);
    g_ErrorReport.Write("> First Load Files OK.\r\n");
    // The model and texture loaders of the stages 2 to 8 keep their place in the gauge.
    while (step <= 8) title.RenderTitleProgress(dc, step++, kProgressTotal);

    LoadDialogTable("Data\\Local\\Dialog.bmd");
    LoadItemTable("Data\\Local\\Item.bmd");
    OpenMoveCommandData("Data\\Local\\movereq.bmd");
    LoadNpcNames("Data\\Local\\NpcName.txt");
    g_csQuest.LoadQuestFile("Data\\Local\\Quest.bmd");
    LoadSkillTable("Data\\Local\\Skill.bmd");
    g_SocketItemMgr.Load("Data\\Local\\SocketItem.bmd");
    g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP);
    CSItemOption::GetInstance()->Load();
    g_QuestMng.LoadQuestData();
    LoadGateTable("Data\\Gate.bmd");
    LoadFilterTable("Data\\Local\\Filter.bmd");
    LoadFilterNameTable("Data\\Local\\FilterName.bmd");
    LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd");
    title.RenderTitleProgress(dc, step++, kProgressTotal);

    LoadSounds(kInterfaceSounds);
    title.RenderTitleProgress(dc, step++, kProgressTotal);
}
