// The auto-play helper engine bound to the hero: its running state, its settings and their record.
#pragma once
#include <cstdint>
#include <string>

struct CHARACTER;
struct OBJECT;
struct GROUND_ITEM;

constexpr int HELPER_SETTINGS_RECORD_SIZE = 256;
constexpr int HELPER_PICK_NAMES = 12;
constexpr int HELPER_PICK_NAME_SIZE = 16;
constexpr int HELPER_BUFF_SKILLS = 3;
constexpr int HELPER_PARTY_MEMBERS = 5;
// The level a hero must have reached before the helper hunts for it.
constexpr int HELPER_REQUIRED_LEVEL = 80;

// One activation skill slot of the settings.
struct ActivationSkill {
    int32_t skill;
    int32_t useByDelay;
    int32_t delay;
    int32_t useByCondition;
    int32_t conditionSource;  // 0: eligible targets, 1: monsters in range attacking the hero
    int32_t conditionCount;   // 0..3: at least 2..5 monsters
};

class CNewUIHelper {
public:
    explicit CNewUIHelper(CHARACTER* owner);
    virtual ~CNewUIHelper() = default;
    // Binds the helper to the record and forgets its targets.
    void SetOwner(CHARACTER* owner);
    CHARACTER* GetOwner() const { return m_pOwner; }
    bool IsRunning() const { return m_bRunning != 0; }
    // The start check; it tells the player why not itself.
    bool CanStart();
    // The server's answer starts or stops it.
    void Start();
    void Stop();
    // Asked before the hero walks into range of a target: true lets the walk happen.
    bool IsAttackBlocked() const;
    // The helper tick; the scene calls it every logic tick while it runs.
    void Update();
    // Answers a party invitation itself; true when it did.
    bool AcceptPartyRequest(int key);

    // The settings and their 256-byte record.
    void ResetSettings();
    bool PackSettings(uint8_t* record) const;
    void UnpackSettings(const uint8_t* record);
    void SendSettings() const;

    // Targets, skills and items.
    int ChooseTarget();
    CHARACTER* PickNearer(CHARACTER* best, CHARACTER* candidate) const;
    int GetDistance(const CHARACTER* character) const;
    int GetDistanceToObject(const OBJECT* object) const;
    bool IsAttackingHero(const CHARACTER* monster) const;
    int CountMonstersAttackingHero() const;
    bool IsHeroUnderAttack() const;
    int GetSkillSlot(int skill) const;
    bool UseSkill(int skill, CHARACTER* target, bool mustBeMonster);
    bool UseActivationSkill(const ActivationSkill& slot, uint32_t& time);
    bool UseHealthPotion();
    bool HealCharacter(CHARACTER* character);
    bool HealParty();
    bool CastBuffs();
    bool BuffParty();
    bool IsSkillBuffActive(const CHARACTER* character, int skill) const;
    bool ChoosePickUpItem();
    int GetItemPickScore(const GROUND_ITEM& item) const;
    bool PickUpItem(GROUND_ITEM* item);
    void RepairEquipment();
    bool IsNearTile(int x, int y) const;
    void WalkTo(int x, int y);
    void UpdatePartyBuffSkills();

    CHARACTER* GetTarget() const { return m_pTarget; }

    uint8_t m_bRunning = 0;  // read by the reconnection manager when the connection drops

    // The settings.
    int32_t m_iHuntingRange;
    uint8_t m_bAutoPotion;
    uint8_t m_byPotionPercent;
    uint8_t m_bAutoHeal;
    uint8_t m_byHealPercent;
    uint8_t m_bDrainLife;
    uint8_t m_byDrainLifePercent;
    uint8_t m_bLongRangeCounter;
    uint8_t m_bReturnToStart;
    int32_t m_iMaxSecondsAway;
    int32_t m_iBasicSkill;
    ActivationSkill m_ActivationSkill[2];
    uint8_t m_bCombo;
    uint8_t m_bParty;
    uint8_t m_bPartyHeal;
    uint8_t m_byPartyHealPercent;
    uint8_t m_bPartyBuff;
    int32_t m_iPartyBuffInterval;
    uint8_t m_bUsePet;
    int32_t m_iPetCommand;
    uint8_t m_bAutoBuff;
    int32_t m_iBuffSkill[HELPER_BUFF_SKILLS];
    int32_t m_iPartyBuffSkill[HELPER_BUFF_SKILLS];
    int32_t m_iPickRange;
    uint8_t m_bAutoRepair;
    uint8_t m_bPickAll;
    uint8_t m_bPickSelected;
    uint8_t m_bPickJewel;
    uint8_t m_bPickSetItem;
    uint8_t m_bPickExcellent;
    uint8_t m_bPickMoney;
    uint8_t m_bPickNamed;
    std::string m_strPickName[HELPER_PICK_NAMES];
    uint8_t m_bPartyNoAutoAnswer;
    uint8_t m_bPartyAutoAccept;
    uint8_t m_bSpareOption;

private:
    CHARACTER* m_pOwner = nullptr;
    CHARACTER* m_pTarget = nullptr;
    CHARACTER* m_pComboTarget = nullptr;
    GROUND_ITEM* m_pPickCandidate = nullptr;
    GROUND_ITEM* m_pPickTarget = nullptr;
    uint32_t m_dwLastTickTime = 0;
    uint32_t m_dwSkillTime[2] = {};
    uint32_t m_dwPotionTime = 0;
    uint32_t m_dwBuffTime = 0;
    uint32_t m_dwPartyBuffTime = 0;
    uint32_t m_dwHealTime = 0;
    uint32_t m_dwTickInterval = 200;
    int32_t m_iStartX = 0;
    int32_t m_iStartY = 0;
    uint32_t m_dwAtStartTime = 0;
    int32_t m_iComboStep = 0;
    uint8_t m_bSavedAutoAttack = 0;
    uint32_t m_dwMemberBuffTime[HELPER_BUFF_SKILLS][HELPER_PARTY_MEMBERS] = {};
    uint8_t m_bPetCommandSent = 0;
    uint32_t m_dwActionChangeTime = 0;
    uint8_t m_bReturning = 0;
    int32_t m_dwTargetTime = -1;
};

extern CNewUIHelper* g_pHelper;

// The two hunting-range rings around the live hero, made anew for a range of tiles.
void ShowHuntingRangeMarker(int range);

// Binds the helper, when there is one, to the hero after the view was rebuilt.
void BindHelperToHero(CHARACTER* hero);
