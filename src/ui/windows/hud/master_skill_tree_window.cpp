// The master skill tree window itself: the class's trees, the learned skills, the learnability tests,
// drawing, tooltips and the learn click.
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/skill_table.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/master_skill_learn.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/window_images.h"

namespace {

// Keeps the hero's master skills and decides, draws and handles what can be learned next. Choosing
// a class copies the matching records out of the global tables into maps, and learned skills are
// then added by their position in that map, so the class has to be set first. Drawing and clicking
// share the same slot geometry and learnability tests. Those tests also update the highest level
// seen in each row, which opens the row below. An accepted click stores the pending skill and
// opens the confirmation box; the level itself does not change here.
enum : int {
    TEX_BACK_LEFT = 31543,
    TEX_BACK_RIGHT = 31544,
    TEX_ICONS = 31545,
    TEX_ICONS_UNUSABLE = 31546,
    TEX_BOX = 31547,
    TEX_EXIT = 31548,  // the arrows of kinds 1 to 8 follow it
};

const WindowImage kImages[] = {
    {TEX_BACK_LEFT, "Interface\\new_Master_back01.jpg"}, {TEX_BACK_RIGHT, "Interface\\new_Master_back02.jpg"},
    {TEX_ICONS, "Interface\\new_Master_Icon.jpg"},       {TEX_ICONS_UNUSABLE, "Interface\\new_Master_Non_Icon.jpg"},
    {TEX_BOX, "Interface\\new_Master_box.tga"},          {TEX_EXIT, "Interface\\new_Master_exit.jpg"},
    {TEX_EXIT + 1, "Interface\\new_Master_arrow01.tga"}, {TEX_EXIT + 2, "Interface\\new_Master_arrow02.tga"},
    {TEX_EXIT + 3, "Interface\\new_Master_arrow03.tga"}, {TEX_EXIT + 4, "Interface\\new_Master_arrow04.tga"},
    {TEX_EXIT + 5, "Interface\\new_Master_arrow05.tga"}, {TEX_EXIT + 6, "Interface\\new_Master_arrow06.tga"},
    {TEX_EXIT + 7, "Interface\\new_Master_arrow07.tga"}, {TEX_EXIT + 8, "Interface\\new_Master_arrow08.tga"},
};

// Class step -> mask bit, first tree title, class name; steps 11 to 17.
struct ClassRow {
    int mask, title, name;
};
// Indexed by step - 11: step 14 takes the fourth row, with mask 16, first title 1763 and name
// 1671.
constexpr ClassRow kClassRows[7] = {{2, 1751, 1669}, {1, 1755, 1668}, {4, 1759, 1670}, {16, 1763, 1671},
                                    {32, 1767, 1672}, {8, 3136, 1689}, {64, 3330, 3151}};
// The texts of the lower steps 0 to 10: the third-class step whose texts they take.
constexpr int kTextStepOf[11] = {11, 12, 13, 14, 15, 16, 17, 11, 12, 13, 16};

// Offset from the slot's top-left corner, then the drawn size. Kinds count from 1, so kind 3 uses
// entry 2: 16 right, 35 down, 7 x 12.
struct Arrow {
    int dx, dy, w, h;
};
constexpr Arrow kArrows[8] = {{30, 15, 28, 7},  {-21, 15, 28, 7},  {16, 35, 7, 12}, {16, 35, 7, 52},
                              {35, 15, 42, 31}, {-35, 15, 42, 31}, {19, 35, 40, 28}, {-21, 35, 40, 28}};

const SkillInfo* Skill(int skill) {
    return &SkillInfoOf(skill);
}
int MasterRow(int skill) {
    const SkillInfo* s = Skill(skill);
    return s ? s->treeRow : 0;
}
int ParentSkill(int skill) {
    const SkillInfo* s = Skill(skill);
    return s ? s->baseSkill : 0;
}

// The right and bottom edges are outside, so two rectangles that touch never both contain the
// cursor.
bool IsInside(int x, int y, int w, int h) {
    return g_iMouseX >= x && g_iMouseX < x + w && g_iMouseY >= y && g_iMouseY < y + h;
}

void OkBox(const std::string& text) { VORN3B::CreateOkMessageBox(text.c_str(), 0xFFFFFFFFu); }

}  // namespace

bool CNewUIMasterSkillTree::Create(VORN3B::CNewUIManager* manager) {
    // When the base window fails to register, nothing has been loaded yet and there is nothing to
    // undo.
    if (!CNewUIEmptyWindow::Create(manager, 0, 0)) return false;
    LoadImages();
    m_CloseButton.ClearImageStates();
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetButtonRect(611, 9, 13, 14, 13, 14, 0);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(1002), true);
    return true;
}

void CNewUIMasterSkillTree::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
    m_Learned.clear();
    m_TreeMap.clear();
    m_TooltipMap.clear();
}

void CNewUIMasterSkillTree::LoadImages() {
    m_Images.Load(kImages);
}

void CNewUIMasterSkillTree::UnloadImages() {
    m_Images.Unload();
}

void CNewUIMasterSkillTree::ResetPoints() {
    std::memset(m_SpentPoints, 0, sizeof(m_SpentPoints));
    std::memset(m_RowMax, 0, sizeof(m_RowMax));
}

// Needs the tree map of the current class. A position the class does not have is ignored and still
// returns true; false means a repeated skill, whose first entry and points stay as they were.
bool CNewUIMasterSkillTree::SetSkill(uint8_t position, uint8_t level, float value, float nextValue) {
    const auto record = m_TreeMap.find(position);
    if (record == m_TreeMap.end()) return true;
    if (!m_Learned.emplace(record->second.skill, MASTER_SKILL_LEARNED{level, value, nextValue}).second) return false;
    // Each learned level counts as one point here, whatever the record's cost is.
    if (record->second.tree < 3) m_SpentPoints[record->second.tree] = static_cast<uint8_t>(m_SpentPoints[record->second.tree] + level);
    return true;
}

int CNewUIMasterSkillTree::GetLearnedLevel(int skill) const {
    const auto it = m_Learned.find(skill);
    return it == m_Learned.end() ? 0 : it->second.level;
}

void CNewUIMasterSkillTree::SetTreeClass(int classStep) {
    m_iTreeClass = classStep;
    // Other steps leave the mask unchanged. While it is still 0, no record matches and both maps
    // stay empty.
    if (classStep >= 11 && classStep <= 17) m_iClassMask = kClassRows[classStep - 11].mask;
    // The maps filter by the mask, so they are built after it is set.
    BuildTreeMap();
    BuildTooltipMap();
    // The lower steps borrow only texts, not the mask: step 9 maps to 13 and so shows title 1759
    // and name 1670.
    const int textStep = classStep >= 0 && classStep <= 10 ? kTextStepOf[classStep] : classStep;
    if (textStep >= 11 && textStep <= 17) {
        m_iTreeTitleText = kClassRows[textStep - 11].title;
        m_iClassNameText = kClassRows[textStep - 11].name;
    }
}

void CNewUIMasterSkillTree::BuildTreeMap() {
    m_TreeMap.clear();
    for (const MASTER_SKILL_TREE_DATA& d : g_MasterSkillTreeData) {
        if (d.position == 0) break;
        // One record can serve several classes: a class mask of 3 matches both mask 1 and mask 2.
        if ((d.classMask & m_iClassMask) == 0) continue;
        // A second record under the same key ends the scan.
        if (!m_TreeMap.emplace(static_cast<uint8_t>(d.position & 0xFF), d).second) break;
    }
}

// Keyed by skill number, unlike the tree map, because the drawing looks a tooltip up by its
// record's skill. A skill of 0 ends the table, and so does a repeated key among the matching
// records.
void CNewUIMasterSkillTree::BuildTooltipMap() {
    m_TooltipMap.clear();
    for (const MASTER_SKILL_TOOLTIP& t : g_MasterSkillTooltip) {
        if (t.skill == 0) break;
        if ((t.classMask & m_iClassMask) == 0) continue;
        if (!m_TooltipMap.emplace(t.skill, t).second) break;
    }
}

// The second prerequisite counts only when the first is set. Each needs level 10: levels 10 and 9
// fail, 10 and 0 pass if the second number is 0.
bool CNewUIMasterSkillTree::IsPrerequisiteMet(int prerequisite1, int prerequisite2) const {
    if (prerequisite1 == 0) return true;
    if (GetLearnedLevel(prerequisite1) < 10) return false;
    return prerequisite2 == 0 || GetLearnedLevel(prerequisite2) >= 10;
}

bool CNewUIMasterSkillTree::IsRowUnlocked(int tree, int row, int level) {
    // Rows outside 1 to 9 never open.
    if (tree < 0 || tree > 2 || row < 1 || row > 9) return false;
    // The test has a side effect: it records the level passed in as the row's maximum. A maximum
    // only rises until ResetPoints clears it, so the rows below depend on this being called for
    // the skills above them.
    if (m_RowMax[tree][row] < level) m_RowMax[tree][row] = static_cast<uint8_t>(level);
    // Row 1 is open from the start. Row 3 opens once some skill tested in row 2 of the same tree
    // has reached level 10.
    return row == 1 || m_RowMax[tree][row - 1] >= 10;
}

// A skill passes without a look at the hero's list when it has no parent, when the parent's
// useKind is 4, or when it already has a level. Otherwise the parent must be in that list, and
// without hero attributes the answer is no.
bool CNewUIMasterSkillTree::IsParentSkillKnown(int skill, int level) const {
    const int parent = ParentSkill(skill);
    if (parent == 0) return true;
    const SkillInfo* p = Skill(parent);
    if (p && p->useKind == 4) return true;
    if (level != 0) return true;
    if (!g_HeroAttributes) return false;
    for (uint16_t known : g_HeroAttributes->skills)
        if (known == parent) return true;
    return false;
}

bool CNewUIMasterSkillTree::IsLearnable(const MASTER_SKILL_TREE_DATA& record) {
    const int level = GetLearnedLevel(record.skill);
    // The tests stop at the first failure, so a record with an unmet prerequisite does not add its
    // level to the row maximum.
    return IsPrerequisiteMet(record.prerequisite1, record.prerequisite2) &&
           IsRowUnlocked(record.tree, MasterRow(record.skill), level) && IsParentSkillKnown(record.skill, level);
}

void CNewUIMasterSkillTree::GetSlot(const MASTER_SKILL_TREE_DATA& record, int* x, int* y) const {
    GetMasterSkillSlot(record.tree, record.position, MasterRow(record.skill), x, y);
}

bool CNewUIMasterSkillTree::CheckPoints(int points, int level, int maxLevel, int cost) {
    // The maximum level is tested first, since the points no longer matter there and only one box
    // should open.
    if (level == maxLevel) {
        OkBox(g_TextTable.GetText(3326));
        return false;
    }
    if (points >= cost) return true;
    // The box names the shortfall: cost 3 with 1 point left shows 2.
    OkBox(FormatTextNumber(g_TextTable.GetText(3325), cost - points));
    return false;
}

void CNewUIMasterSkillTree::TryLearnSkill(const MASTER_SKILL_TREE_DATA& record) {
    // GetMasterSkillSlot would place an unknown tree over the left one, where its icon would take
    // clicks meant for another skill.
    if (record.tree > 2) return;
    int x = 0, y = 0;
    GetSlot(record, &x, &y);
    // Only the icon's hot area reacts, not the whole 50 x 38 box: a slot at 11, 55 takes presses
    // from x 19 to 38 and y 60 to 87.
    if (!g_bMouseLeftPressed || !IsInside(x + MASTER_ICON_DX, y + MASTER_ICON_DY, MASTER_ICON_WIDTH, MASTER_ICON_HEIGHT))
        return;
    const int level = GetLearnedLevel(record.skill);
    PlaySoundEffect(25);
    // Points come before learnability, so a skill that fails both shows just the points message.
    if (!CheckPoints(g_wMasterPoint, level, record.maxLevel, record.cost)) return;
    if (!IsLearnable(record)) {
        OkBox(g_TextTable.GetText(3327));
        return;
    }
    // Both values are stored before the box opens, because its layout reads the points and its OK
    // handler the skill. One request is always for one level.
    m_byPendingPoints = 1;
    m_iPendingSkill = record.skill;
    CLayoutHolder<CMaster_Level_Interface> holder;
    OpenMsgBox(&holder);
    // Clearing the press also ends it for the records still to come in UpdateMouseEvent's loop, so
    // one press opens one confirmation.
    g_bMouseLeftHeld = g_bMouseLeftReleased = g_bMouseLeftPressed = false;
}

bool CNewUIMasterSkillTree::UpdateMouseEvent() {
    // The close button goes first, and its click returns before any skill icon is tested.
    if (m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return true;
    }
    if (g_bMouseLeftPressed)
        for (int thumb : {185, 385, 585})
            if (IsInside(GetX() + thumb, GetY() + 65, 15, 30)) PlaySoundEffect(25);
    for (const auto& entry : m_TreeMap) TryLearnSkill(entry.second);
    // False while the cursor is over the window's 640 x 428 area, true elsewhere.
    return !IsInside(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUIMasterSkillTree::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The registry keeps padded sizes, so each half fills its half of the rectangle.
    RenderImage(TEX_BACK_LEFT, static_cast<float>(GetX()), static_cast<float>(GetY()), WIDTH / 2.0f, HEIGHT);
    RenderImage(TEX_BACK_RIGHT, GetX() + WIDTH / 2.0f, static_cast<float>(GetY()), WIDTH / 2.0f, HEIGHT);
    RenderTree();
    m_CloseButton.Render();
    DisableAlphaBlend();
    RenderInfo();
    return true;
}

void CNewUIMasterSkillTree::RenderTree() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    for (const auto& entry : m_TreeMap) {
        const MASTER_SKILL_TREE_DATA& d = entry.second;
        int x = 0, y = 0;
        GetSlot(d, &x, &y);
        const int level = GetLearnedLevel(d.skill);
        // Asking for the shade also feeds the row maxima, so drawing the tree fills them again
        // after ResetPoints.
        const uint8_t c = IsLearnable(d) ? 255 : 120;
        // The three colour channels are equal, so their order does not matter: 120 gives
        // 0xFF787878.
        const uint32_t colour = 0xFF000000u | (c << 16) | (c << 8) | c;
        text->SetTextColorRGBA(c, c, c, 255);
        RenderImageColored(TEX_BOX, static_cast<float>(x), static_cast<float>(y), 50, 38, 0, 0, colour);
        float u = 0, v = 0;
        const SkillInfo* s = Skill(d.skill);
        GetMasterSkillIconUV(s ? s->iconIndex : 0, &u, &v);
        // The sampled part is slightly smaller than the sheet's step of 0.0390625 by 0.0546875,
        // which keeps it inside the icon's own cell.
        RenderImageUV(TEX_ICONS, x + 8.5f, y + 5.0f, 20, 28, u, v, 0.039f, 0.0537f, colour);
        text->SetBgColorRGBA(0, 0, 0, 0);
        text->RenderText(x + 34, y + 24, std::to_string(level).c_str(), 0, 0, 1);
        if (d.arrow >= 1 && d.arrow <= 8) {
            const Arrow& a = kArrows[d.arrow - 1];
            // The arrow pictures are numbered straight after the exit picture, so the kind is
            // added to that id while the placement table uses kind - 1.
            RenderImageColored(TEX_EXIT + d.arrow, static_cast<float>(x + a.dx), static_cast<float>(y + a.dy),
                               static_cast<float>(a.w), static_cast<float>(a.h), 0, 0, colour);
        }
    }
    // Drawn in a second pass, so that no slot or arrow covers a tooltip.
    RenderTooltips();
}

void CNewUIMasterSkillTree::RenderTooltips() {
    for (const auto& entry : m_TreeMap) {
        const MASTER_SKILL_TREE_DATA& d = entry.second;
        int x = 0, y = 0;
        GetSlot(d, &x, &y);
        if (g_bMouseLeftPressed || !IsInside(x + MASTER_ICON_DX, y + MASTER_ICON_DY, MASTER_ICON_WIDTH, MASTER_ICON_HEIGHT))
            continue;
        const auto tip = m_TooltipMap.find(d.skill);
        if (tip == m_TooltipMap.end()) return;
        const MASTER_SKILL_TOOLTIP& t = tip->second;
        const auto learned = m_Learned.find(d.skill);
        // An unlearned skill gets a default entry with level 0, so the lines below need no
        // separate case.
        const MASTER_SKILL_LEARNED l = learned == m_Learned.end() ? MASTER_SKILL_LEARNED{} : learned->second;
        ClearTooltipLines();
        g_TooltipColor[0] = 3;
        const SkillInfo* s = Skill(d.skill);
        const int row = MasterRow(d.skill);
        int n = 0;
        // The length is bounded by the array, so a name that fills it without a terminator is
        // still read correctly.
        PutTooltipLine(&n, s ? std::string(s->name, strnlen(s->name, sizeof(s->name))) : std::string(), 3, 1);
        const int64_t levelArgs[3] = {row, l.level, d.maxLevel};
        PutTooltipLine(&n, FormatTextNumbers(t.levelLine, levelArgs, 3), 0);
        const bool noValue = d.value == -1.0f;
        // At level 0 the record's own value stands in for the learned one. A value of exactly -1
        // leaves the description without a number.
        const std::string description =
            noValue ? FormatTextNumbers(t.description, nullptr, 0) : FormatTextReal(t.description, l.level ? l.value : d.value);
        n = AddTooltipLines(description.c_str(), 0, n, 0, 0, true);
        // The next level's description appears only between the first and the last level: with a
        // maximum of 20, for levels 1 to 19.
        if (l.level > 0 && l.level < d.maxLevel) {
            n = AddTooltipLines(g_TextTable.GetText(3328), 0, n, 4, 0, false);
            const std::string next = noValue ? FormatTextNumbers(t.description, nullptr, 0) : FormatTextReal(t.description, l.nextValue);
            n = AddTooltipLines(next.c_str(), 0, n, 0, 0, true);
        }
        if (l.level < d.maxLevel) {
            n = AddTooltipLines(g_TextTable.GetText(3329), 0, n, 1, 0, false);
            // Colour 2 marks a requirement that is not met, here a cost above the available
            // points; 0 is the normal colour. The lines below follow the same rule.
            n = AddTooltipLines(FormatTextNumber(t.costLine, d.cost).c_str(), 0, n, d.cost > g_wMasterPoint ? 2 : 0, 0, true);
        }
        n = AddTooltipLines(t.parentLine, 0, n, IsParentSkillKnown(d.skill, l.level) ? 0 : 2, 0, false);
        // Row 1 has no row above it, and a skill at its maximum has nothing left to unlock, so
        // both skip these requirement lines.
        if (l.level < d.maxLevel && row != 1) {
            n = AddTooltipLines(t.rowLine, 0, n, IsRowUnlocked(d.tree, row, l.level) ? 0 : 2, 0, false);
            const auto known = [this](int skill) { return GetLearnedLevel(skill) >= 10; };
            if (d.prerequisite1 != 0) n = AddTooltipLines(t.prerequisite1Line, 0, n, known(d.prerequisite1) ? 0 : 2, 0, false);
            if (d.prerequisite2 != 0) n = AddTooltipLines(t.prerequisite2Line, 0, n, known(d.prerequisite2) ? 0 : 2, 0, false);
        }
        RenderTooltipBox(x + 8, y + 33, n, 0, 3, 0, 1);
    }
}

void CNewUIMasterSkillTree::RenderInfo() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    if (!g_bMouseLeftPressed && IsInside(458, 11, 81, 10)) {
        // The tooltip lines are shared by all tooltips, so earlier ones are cleared before this
        // one is filled.
        ClearTooltipLines();
        int n = 0;
        PutTooltipLine(&n, std::to_string(g_i64MasterExperience) + " / " + std::to_string(g_i64MasterNextExperience), 0);
        RenderTooltipBox(466, 26, 1, 0, 3, 0, 1);
    }
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColorRGBA(0, 0, 0, 1);
    text->RenderText(275, 11, FormatTextNumber(g_TextTable.GetText(1746), g_wMasterLevel).c_str(), 0, 0, 1);
    text->RenderText(372, 11, FormatTextNumber(g_TextTable.GetText(1747), g_wMasterPoint).c_str(), 0, 0, 1);
    // Without a next goal there is no range to measure, so the percentage is left out.
    if (g_i64MasterNextExperience != 0) {
        // A level beyond the table's 1000 reads entry 0, which keeps the index in range.
        const double start = static_cast<double>(m_ExpTable[g_wMasterLevel < MASTER_EXP_TABLE_SIZE ? g_wMasterLevel : 0]);
        // The share runs from the current level's start, not from zero: start 1000, next 3000 and
        // 1500 now give 500 / 2000 = 25 percent.
        const double share = (static_cast<double>(g_i64MasterExperience) - start) /
                             (static_cast<double>(g_i64MasterNextExperience) - start) * 100.0;
        text->RenderText(466, 11, FormatTextReal(g_TextTable.GetText(3335), share).c_str(), 0, 0, 1);
    }
    text->RenderText(154, 11, FormatTextNumbers(g_TextTable.GetText(m_iClassNameText), nullptr, 0).c_str(), 0, 0, 1);
    text->SetTextColorRGBA(255, 155, 0, 255);
    const int titleX[3] = {92, 302, 513};
    // The three titles are consecutive texts: step 12 uses 1755, 1756 and 1757, each with its
    // tree's spent points.
    for (int i = 0; i < 3; ++i)
        text->RenderText(titleX[i], 40, FormatTextNumber(g_TextTable.GetText(m_iTreeTitleText + i), m_SpentPoints[i]).c_str(), 0, 0, 1);
}

int CNewUIMasterSkillTree::GetBaseSkill(int skill) {
    if (skill >= MAX_SKILLS) return 0;
    // A bounded walk: a looped chain in the data ends after as many steps as there are skills.
    for (int steps = 0; steps < MAX_SKILLS; ++steps) {
        const int parent = ParentSkill(skill);
        // The walk stops before stepping onto skill 75 or out of the table. If A's parent is B and
        // B's parent is 75, the result is B; a skill without a parent returns itself.
        if (parent == 0 || parent == 75 || parent < 0 || parent >= MAX_SKILLS) break;
        skill = parent;
    }
    return skill;
}

// Uses the same list as LoadImages, so a picture added there is also read ahead.
void CNewUIMasterSkillTree::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
