// The cursed temple system (interface 31): the match the server reports, the event skill, the event's
// own talk and the HUD on the right of the screen with its score banner and guide notice.
#pragma once
#include <cstdint>

#include "assets/asset_loads.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"

struct CHARACTER;
struct OBJECT;

constexpr int ITEM_TYPE_HOLY_ITEM = 7232;

// The running match as the server reports it; the defaults stand until the first report of a match.
struct CursedTempleMatch {
    uint32_t remainingSeconds = 0;
    uint16_t holderKey = 0xFFFF;  // who carries the holy item, 0xFFFF nobody
    uint16_t holderX = 0, holderY = 0;
    uint16_t alliedScore = 0, illusionScore = 0;
    uint16_t memberCount = 0;
    struct Member {
        uint16_t key = 0xFFFF;
        uint8_t spare = 0xFF, x = 0, y = 0;
    } members[5];
    int32_t team = 2;  // 0 allied, 1 illusion, 2 none yet
    uint16_t skillPoints = 0;
    float mapScale = 2.5f;
    float opacity = 1.0f;  // of the right-hand parts: 1.0 or 0.51
    // The score banner after a score change: fading in (0), held (1), fading out (2).
    bool scoreEffect = false;
    uint16_t scorePhase = 0;
    uint32_t scorePhaseStart = 0;
    float scoreAlpha = 0.0f;
    // The guide notice of a match's first thirty seconds: three pages of ten.
    bool guide = false;
    uint16_t guidePage = 0;
    uint32_t guidePageStart = 0;
};

class CNewUICursedTempleSystem : public VORN3B::CNewUIEmptyWindow {
public:
    // A game scene's new window starts from no match.
    CNewUICursedTempleSystem() { ResetGame(); }
    ~CNewUICursedTempleSystem() override;
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    int GetInterfaceId() const override { return 31; }
    float GetLayerDepth() override { return 1.5f; }
    // Outside the event's worlds the window hides itself; else the time, mini map and skill frame
    // (unless the six right-hand windows all stand open), then the score banner and the guide notice.
    bool Render() override;
    // The score banner's fade and the guide notice's pages, once a tick.
    bool Update() override;
    // The opacity button, the next and previous skill by button or wheel, and the right-hand panel.
    bool UpdateMouseEvent() override;

    // The hero's own storage with the holy item, another character named the carrier by the server.
    static bool IsHolyItemHolder(const CHARACTER* character);
    // The event's own talk: the statue and the own side's storage open the holy-item boxes, the two
    // event NPCs their notices, another side's storage nothing; any other NPC gets the talk request
    // (false, as the other side's storage).
    static bool TalkToNpc(int npcType, int npcKey);
    static CursedTempleMatch& Match();
    // Back to the defaults for a new match.
    static void ResetGame();
    // The guide notice from its first page.
    static void StartTimer();
    static void StopTimer();
    static void StartScoreEffect();
    static void ClearScoreEffect();
    // The selected skill may go up (direction 0, below 213) or down (1, above 210).
    static bool CanChangeSkill(int direction);
    // A tile on the turned mini map, axis 0 x, 1 y.
    static float TileToMiniMap(float tileX, float tileY, float scale, int axis);
    // The visible part of an event skill on a character: the target side, or the caster's of 213; false
    // for no character or a skill without one.
    static bool CreateEventSkillEffect(CHARACTER* character, int skill, bool casterSide);
    VORN3B::CNewUIButton& GetButton(int i) { return m_Buttons[i]; }
    // C1 BF 01: time, holder, scores (a change is announced), team and the party members.
    static void UpdateGameInfo(const uint8_t* frame);
    // C1 BF 06: the hero's event skill points; a gain is told in the system log.
    static void SetSkillPoint(const uint8_t* frame);
    // C1 BF 07: skill 210 ends buff 34 with its effects 418 on the character, 211 buff 65 with 419.
    static void SetCharacterEffect(const uint8_t* frame);
    // C1 BF 02: the answer to an event skill; the hero's next request may go once it came, and a
    // success shows the skill on both characters.
    static void ReceiveSkillResult(const uint8_t* frame);
    // Shift held while the hero waits for no event skill answer.
    static bool IsEventSkillMode();
    // The hero's selected event skill, its cost, target and range; C1 BF 02 when they hold. Clears the
    // right button's press of this tick unless the target stands out of range.
    static void UseEventSkill(CHARACTER* caster, OBJECT* casterObject, int selectedCharacter);

private:
    void RenderTimeFrame(float alpha);
    void RenderMiniMap(float alpha);
    void RenderSkillFrame(float alpha);
    static void RenderScoreBanner();
    static void RenderGuideNotice();

    VORN3B::CNewUIButton m_Buttons[3];  // opacity, next skill, previous skill
    bool m_bImagesLoaded = false;
};
