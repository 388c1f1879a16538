// The skill use handler: a character's skill on a target character (0x19).
#include "receive/skill_use_handler.h"

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "core/error_report.h"
#include "core/math_3d.h"
#include "core/mouse_state.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/buffs/buff_changes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/frame_reader.h"
#include "net/map_server_change.h"
#include "receive/bow_actions.h"
#include "receive/combat_handlers.h"
#include "receive/handler_trace.h"
#include "receive/skill_visuals.h"
#include "receive/upcalls.h"
#include "ui/windows/hud/system_log_window.h"
#include "world_behaviours/direction.h"

namespace {

// Index of the text that ReceiveMagic logs when a skill listed in Refused comes without the hit
// bit.
constexpr int kRefusedText = 2249;

// What one skill message is about, gathered once by ReceiveMagic and passed to the row functions.
// The pointers lead into g_Characters and own nothing, and o and t are the Object members of
// caster and target. Both may be the same record when a skill is cast on oneself.
struct Cast {
    CHARACTER* caster;
    OBJECT* o;       // the caster's object
    CHARACTER* target;
    OBJECT* t;       // the target's object
    int targetIndex;
    int skill;
    bool hero;       // the caster is the hero
};

// These skills have rows in ApplyRow too: with the hit bit set they run like any other, and only
// without it does ReceiveMagic stop early.
bool Refused(int skill) {
    return skill == 27 || skill == 28 || skill == 417 || skill == 420 || skill == 422 || skill == 423;
}

void Action(const Cast& k, int action) { SetAction(k.o, action, true); }

// The mount columns of the action rules; `outside` rules use them only out of a safe zone.
int ByMount(const Cast& k, bool outside, int m7795, int m7796, int m7797, int m7830, int other) {
    // Skill 67 passes true with 68, 69, 86, 97 and 67: on MODEL_MOUNT_7796 it gets 69 outside a
    // safe zone, but 67 inside one, the same as on foot.
    if (outside && k.caster->SafeZone != 0) return other;
    switch (k.caster->Helper.Type) {
    case MODEL_MOUNT_7795: return m7795;
    case MODEL_MOUNT_7796: return m7796;
    case MODEL_MOUNT_7797: return m7797;
    case MODEL_MOUNT_7830: return m7830;
    default: return other;
    }
}

void CastOthers(const Cast& k) {
    // The hero is left out, so the message does not restart an animation he is already playing.
    // The others begin the cast at frame 0.
    if (k.hero) return;
    SetCharacterMagicAction(k.caster);
    k.o->AnimationFrame = 0.0f;
}

void CastOrAttackOthers(const Cast& k) {
    if (k.hero) return;
    // Only a player body gets the magic action; other object types show the cast with their attack
    // action.
    if (k.o->Type == MODEL_PLAYER) SetCharacterMagicAction(k.caster);
    else SetCharacterAttackAction(k.caster);
    k.o->AnimationFrame = 0.0f;
}

void AddBuff(OBJECT* o, int buff) { o->Buffs.RegisterBuff(buff); }

void EffectAt(int type, OBJECT* at, int subType = 0, OBJECT* owner = nullptr, const float* light = nullptr,
              float scale = 0.0f) {
    // The effect takes the object's own light unless one is given. The owner stays null unless the
    // row passes it, which most rows do with the same object so that the effect belongs to it.
    SpawnEffect(type, at->Position, at->Angle, light ? light : at->Light, subType, owner, -1, 0, 0, 0, scale);
}

void Skill6(const Cast& k) {
    // In world 39 an object of type 731 vanishes at once behind two spark columns. Everything else
    // takes the usual teleport start.
    if (g_MapManager.WorldActive == 39 && k.o->Type == 731) {
        k.o->Alpha = 0.0f;
        const float white[3] = {1.0f, 1.0f, 1.0f};
        for (int i = 0; i < 2; ++i) EffectAt(EFFECT_SPARK_COLUMN, k.o, 0, nullptr, white);
        PlaySoundEffect(720);
    } else {
        StartTeleportOut(k.o);
    }
}

void Skill234(const Cast& k) {
    if (!k.hero) {
        float m[3][4];
        EulerToMatrix(k.o->Angle, m);
        // The offset is in the caster's own space. It is turned by his angle and then moved to his
        // position, so the halo keeps its side whichever way he faces. With all angles 0, a caster
        // at (1000, 1000, 200) gets it at (1000, 780, 330).
        const float offset[3] = {0.0f, -220.0f, 130.0f};
        float p[3];
        RotateVector(offset, m, p);
        for (int i = 0; i < 3; ++i) p[i] += k.o->Position[i];
        const float light[3] = {0.7f, 0.6f, 0.0f};
        SpawnEffect(EFFECT_HALO, p, k.o->Angle, light, 0, k.o);
        Action(k, 246);
        k.caster->AttackTime = 1;
    }
    // The strike on the target is played for the hero as well; only the halo, the action and the
    // attack time above are for others.
    PlaySkill234Strike(k.t);
}

void Skill238(const Cast& k) {
    PlaySkill238Cast(k.caster);
    const int selected = GetSelectedCharacter();
    // The burst goes to the character the hero has selected at this moment, not to the target
    // named in the message.
    if (k.hero && selected >= 0 && selected <= MAX_CHARACTERS)
        SpawnExplosion(g_Characters[selected].Object.Position, false, 1);
    PlaySoundEffect(837);
}

// Skills 266 to 268 and their kin: the hero tells the server its stance, the object gets the buff.
void StanceSkill(const Cast& k) {
    // Action 254 sends 164 and any other action 165, together with the way the hero faces.
    if (k.hero) SendActionRequest(k.o->Angle[2], k.o->CurrentAction == 254 ? 164 : 165);
    // For the hero the flare and the buff go on the target's object, for others on the caster's.
    OBJECT* on = k.hero ? k.t : k.o;
    if (!k.hero) g_MonkSystem.PlaySkillEffect(k.o, k.skill);
    const int s = k.skill;
    if (s == 266 || s == 267 || s == 573) {
        const int sub = s == 266 ? 1 : 0;
        // The old flare of this sub type goes first, so casting again renews it instead of
        // stacking a second one.
        RemoveEffectsOf(EFFECT_RED_FLARE, on, sub);
        EffectAt(EFFECT_RED_FLARE, on, sub, on, nullptr, 1.5f);
    }
    // 266 gives buff 129, 267 and 573 give 130, and the remaining skills sent here, 268, 569 and
    // 572, give 131.
    AddBuff(on, s == 266 ? 129 : (s == 267 || s == 573) ? 130 : 131);
    k.caster->AttackTime = 1;
}

// The row of the skill; a skill without one does nothing more.
void ApplyRow(const Cast& k) {
    CHARACTER* c = k.caster;
    OBJECT* o = k.o;
    OBJECT* t = k.t;
    const int s = k.skill;
    // ReceiveMagic has to store SkillHit before it calls this. Rows that test hit still play their
    // action on a miss and leave out just the change to buffs and effects.
    const bool hit = c->SkillHit != 0;
    // Sets the caster's attack time to 1. It is not part of every row: 6, 15, 58, 59 and 78, for
    // example, leave the time as it was.
    auto flag = [c] { c->AttackTime = 1; };
    switch (s) {
    case 1: case 2: case 4: case 5: case 7: case 11: case 17: case 378: case 384: case 389: case 483: case 489:
    case 491:
        CastOrAttackOthers(k); flag(); break;
    case 3: case 379: case 480: {
        const int a = t->CurrentAction;
        // A target in one of these four actions is first put back to standing, before the caster's
        // own action starts.
        if (a == 233 || a == 235 || a == 239 || a == 240) SetCharacterStandAction(k.target);
        CastOrAttackOthers(k);
        if (o->Type != 693) PlaySoundEffect(80);
        flag();
        break;
    }
    case 6: Skill6(k); break;
    case 15:
        StartTeleportOut(t);
        StartTeleportIn(o);
        // Only the hero's own cast ends his wait for the teleport; another caster's must not clear
        // the flag.
        if (k.hero) g_bTeleportPending = 0;
        PlaySoundEffect(131, o);
        break;
    case 16: case 403: case 404: case 406: CastOthers(k); flag(); break;
    // The action numbers run alongside the skill numbers, 41 higher: 19 gives 60 and 328 gives
    // 369. A skill added to such a row needs an action at that distance.
    case 19: case 328: Action(k, s + 41); PlaySoundEffect(112); flag(); break;
    case 20: case 329: Action(k, s + 41); PlaySoundEffect(113); flag(); break;
    case 21: Action(k, 62); PlaySoundEffect(114); flag(); break;
    case 22: case 326: case 479: Action(k, s + 41); PlaySoundEffect(115); flag(); break;
    case 23: case 327:
        // Swings alternate. On an even count skill 23 plays action 64, on an odd one 45, and the
        // count goes up after the choice, so the next cast takes the other.
        Action(k, c->SwingCount % 2 == 0 ? s + 41 : 45);
        ++c->SwingCount;
        PlaySoundEffect(115);
        flag();
        break;
    case 24: case 52: case 54: case 414: case 418: SetBowAttackAction(c); flag(); break;
    case 26: case 27: case 28: case 30: case 31: case 32: case 33: case 34: case 35: case 36: case 413: case 417:
    case 420: case 422: case 423:
        CastOthers(k);
        if (c->MonsterType != 77) PlaySoundEffect(111);
        flag();
        break;
    case 40:
        Action(k, 73);
        if (k.hero) CancelSkillTrigger();
        flag();
        break;
    case 43: case 336: case 342:
        Action(k, 71);
        // Setting the frame back is for other players only; the hero's animation keeps its place.
        if (!k.hero && o->Type == MODEL_PLAYER) o->AnimationFrame = 0.0f;
        flag();
        break;
    case 44: case 269: Action(k, 137); PlaySoundEffect(113); flag(); break;
    case 45:
        if (!k.hero && o->Type == MODEL_PLAYER) SetCharacterMagicAction(c);
        // Unlike the row above, this resets the frame for every caster, the hero included.
        o->AnimationFrame = 0.0f;
        flag();
        break;
    case 46: SetBowSkillAction(c); flag(); break;
    case 47: Action(k, c->Helper.Type == MODEL_MOUNT_7830 ? 99 : 70); flag(); break;
    case 48: case 356: case 360: case 363:
        // The flare is made only if buff 8 is not yet on the target. The test has to come before
        // AddBuff, which would otherwise make it true each time and keep the flare from appearing.
        if (!t->Buffs.IsBuffed(8)) {
            RemoveEffectsOf(EFFECT_FLARE01, t, 1);
            EffectAt(EFFECT_FLARE01, t, 1, t);
        }
        AddBuff(t, 8);
        Action(k, 67);
        flag();
        break;
    case 49: {
        const bool early = CDirection::GetInstance() && CDirection::GetInstance()->m_ZedivezDirection.IsEarlyState();
        const int world = g_MapManager.WorldActive;
        // The whole chain of conditions picks the action: world 8, world 10 or the early state
        // gives 69, and anything else 68.
        Action(k, world == 8 || world == 10 || early ? 69 : 68);
        flag();
        break;
    }
    case 50: case 261: case 552: case 555: flag(); break;
    case 51: case 424:
        SetBowAttackAction(c);
        if (hit) {
            RemoveEffectsOf(EFFECT_ICE, t, 1);
            SpawnEffect(EFFECT_ICE, t->Position, t->Angle, t->Light, 1, t);
            // The second piece of ice faces the other way: a target turned to 30 degrees gets it
            // at 210.
            const float back[3] = {t->Angle[0], t->Angle[1], t->Angle[2] + 180.0f};
            SpawnEffect(EFFECT_ICE, t->Position, back, t->Light, 2, t);
            // The target is halted and put to standing along with the buff, so it does not walk on
            // inside the ice.
            k.target->Moving = 0;
            SetCharacterStandAction(k.target);
            AddBuff(t, 57);
        }
        flag();
        break;
    case 53:
        // Works like the row of skill 48, but leftover ribbons are cleared along with the flares,
        // and the caster's action is changed only if he is not the hero.
        if (!t->Buffs.IsBuffed(7)) {
            RemoveEffectsOf(EFFECT_FLARE01, t, 2);
            RemoveRibbons(32224, t, 9);
            EffectAt(EFFECT_FLARE01, t, 2, t);
        }
        AddBuff(t, 7);
        CastOthers(k);
        flag();
        break;
    case 55: case 490: case 493: {
        if (hit) {
            RemoveEffectsOf(EFFECT_SKULLS, t, 0);
            const float white[3] = {1.0f, 1.0f, 1.0f};
            EffectAt(EFFECT_SKULLS, t, 0, t, white);
            AddBuff(t, 58);
            PlaySoundEffect(133, t);
        }
        // A player body gets neither an action nor an attack time from this row; just the effect
        // on the target shows.
        if (o->Type != MODEL_PLAYER) {
            SetCharacterAttackAction(c);
            o->AnimationFrame = 0.0f;
            flag();
        }
        break;
    }
    case 56: case 482: Action(k, 145); PlaySoundEffect(115); flag(); break;
    case 57: Action(k, 136); PlaySoundEffect(113); flag(); break;
    case 58: Action(k, 72); PlaySoundEffect(146); o->PowerLevel = 0; break;
    case 59: EffectAt(325, o); PlaySoundEffect(148); break;
    case 60: case 509: Action(k, RidingCastAction(k.caster)); PlaySoundEffect(112); flag(); break;
    case 61: case 508: case 514: case 74:
        Action(k, RidingCastAction(k.caster));
        PlaySoundEffect(457);
        flag();
        break;
    case 63:
        Action(k, ByMount(k, true, 83, 83, 83, 94, 81));
        // For a body that is not a player, the attack action replaces the one just chosen by
        // mount.
        if (o->Type != MODEL_PLAYER) {
            SetCharacterAttackAction(c);
            o->AnimationFrame = 0.0f;
        }
        flag();
        break;
    case 64: case 511: case 515: case 517:
        UpdateAttackAnimationSpeeds();
        AddBuff(t, 5);
        Action(k, ByMount(k, true, 146, 146, 86, 97, 146));
        flag();
        break;
    case 67: Action(k, ByMount(k, true, 68, 69, 86, 97, 67)); flag(); break;
    case 68:
        if (hit) UnregisterBuff(61, t);
        Action(k, ByMount(k, true, 68, 69, 86, 97, 139));
        flag();
        break;
    case 69:
        if (hit) {
            AddBuff(o, 9);
            EffectAt(363, o);
        }
        Action(k, ByMount(k, true, 68, 69, 86, 97, 67));
        flag();
        break;
    case 70:
        // Buff 18 is not put on twice, and not on the caster himself. Comparing addresses is
        // enough, because both pointers lead into the same table.
        if (hit && !t->Buffs.IsBuffed(18) && t != o) AddBuff(t, 18);
        Action(k, ByMount(k, true, 68, 69, 86, 97, 67));
        flag();
        break;
    case 71:
        if (hit) UnregisterBuff(18, t);
        Action(k, ByMount(k, true, 68, 69, 86, 97, 139));
        flag();
        break;
    case 72:
        if (hit)
            for (int b : {1, 2, 8, 4, 5, 9}) UnregisterBuff(b, t);
        Action(k, ByMount(k, true, 68, 69, 86, 97, 67));
        flag();
        break;
    case 73: Action(k, 138); o->AnimationFrame = 0.0f; flag(); break;
    case 75:
        AddBuff(t, 19);
        Action(k, ByMount(k, true, 146, 146, 86, 97, 146));
        flag();
        break;
    case 77: case 441:
        if (g_HeroAttributes) g_HeroAttributes->extraSkillCost = 10;
        EffectAt(395, o, 0, o);
        PlaySoundEffect(729);
        break;
    case 78: case 518: case 520: Action(k, MountCastAction(c)); PlaySoundEffect(730); break;
    case 79:
        for (int i = 0; i < 3; ++i) {
            // Each of the three bursts gets its own shift of less than 160 units on x and y, and
            // the height stays the target's.
            const float p[3] = {t->Position[0] + Random() % 160, t->Position[1] + Random() % 160, t->Position[2]};
            SpawnExplosion(p, false, 1);
        }
        break;
    case 200: SetCharacterAttackAction(c); break;
    case 201: SetCharacterAttackAction(c); AddBuff(o, 4); flag(); break;
    case 202: SetCharacterAttackAction(c); AddBuff(o, 2); flag(); break;
    case 215: case 455: PlaySoundEffect(804); flag(); break;
    case 217: case 218: case 219: case 220: case 454: case 469: case 470:
        // False here: the mount columns count inside a safe zone too, unlike in the rows above.
        Action(k, ByMount(k, false, 157, 158, 156, 159, 156));
        // 219 and 454 play sound 801, 220 plays 802, and the other four skills of this row play
        // 803.
        PlaySoundEffect(s == 219 || s == 454 ? 801 : s == 220 ? 802 : 803);
        flag();
        break;
    case 233: case 380: case 383: {
        UpdateAttackAnimationSpeeds();
        Action(k, 177);
        const float light[3] = {0.3f, 0.2f, 0.9f};
        EffectAt(502, o, 0, o, light);
        PlaySoundEffect(834);
        break;
    }
    case 234: Skill234(k); break;
    case 235:
        SetBowAttackAction(c);
        if (!k.hero && o->Type == MODEL_PLAYER) o->AnimationFrame = 0.0f;
        flag();
        break;
    case 238: Skill238(k); break;
    case 239: Action(k, 7); o->FallFlag = 0; break;  // a thrown body stops flying
    case 260: case 551: case 554:
        // The monk system sets the action and the target index is stored before the effect is
        // played. The effect is for other casters only.
        g_MonkSystem.SetSkillAction(static_cast<uint32_t>(s), o);
        o->SkillTarget = static_cast<int16_t>(k.targetIndex);
        flag();
        if (!k.hero) g_MonkSystem.PlaySkillEffect(o, s);
        break;
    case 262: case 265: case 558:
        if (!k.hero) g_MonkSystem.PlaySkillEffect(o, s);
        flag();
        break;
    case 263: case 559:
        if (!k.hero) g_MonkSystem.CountHit();
        break;
    case 264: case 560: case 561: {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        // The combo effect appears only when the count really went up, and the new count is its
        // sub type. The effect after it comes every time.
        if (g_MonkSystem.IncreaseComboCount()) EffectAt(601, t, g_MonkSystem.GetComboCount(), t, white, 0.8f);
        EffectAt(599, t, 0, t, white, 1.0f);
        // Stopped first, so that quick hits start the sound afresh.
        StopSoundEffect(941, true);
        PlaySoundEffect(941);
        break;
    }
    case 266: case 267: case 268: case 569: case 572: case 573: StanceSkill(k); break;
    case 270: {
        t->SkillTarget = static_cast<int16_t>(k.targetIndex);
        if (!k.hero) {
            o->SkillTarget = static_cast<int16_t>(k.targetIndex);
            g_MonkSystem.PlaySkillEffect(o, 270);
        }
        const float white[3] = {1.0f, 1.0f, 1.0f};
        EffectAt(32483, t, 0, t, white, 0.5f);
        break;
    }
    default: break;
    }
}

}  // namespace

// False is returned only for a refused skill without the hit bit. A short frame and a target out
// of view both return true, so to the caller they count as handled.
bool ReceiveMagic(const uint8_t* packet, int length, bool encrypted) {
    (void)length;
    (void)encrypted;
    TraceReceive(packet, "ReceiveMagic");
    PacketReader r = FrameReader(packet);
    // This message has no second code, so its fields begin at offset 3.
    r.Seek(3);
    const int skill = r.WordBE();
    const int casterKey = r.WordBE();
    const int targetField = r.WordBE();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMagic] short frame dropped\r\n");
        return true;
    }
    // The target field holds two things: the top bit says hit, the lower 15 bits are the key.
    // 0x8142 is a hit on key 322, and 0x0142 the same target without a hit.
    const bool hit = (targetField & 0x8000) != 0;
    if (Refused(skill) && !hit) {
        GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(kRefusedText), 3);
        return false;
    }
    const int casterIndex = FindCharacterByKey(casterKey);
    const int targetIndex = FindCharacterByKey(targetField & 0x7FFF);
    // A target out of view ends the message before anything on the caster is changed.
    if (targetIndex == MAX_CHARACTERS) return true;
    g_LastAttackerIndex = casterIndex;
    Cast k{&g_Characters[casterIndex], &g_Characters[casterIndex].Object, &g_Characters[targetIndex],
           &g_Characters[targetIndex].Object, targetIndex, skill, &g_Characters[casterIndex] == g_pHero};
    // Skill 59 keeps the caster's direction, target, hit mark and skill number as they were; its
    // row uses nothing but his object.
    if (skill != 59) {
        // Other casters turn to face a visible target. The hero keeps his own direction, and
        // skills 6 and 15 turn nobody.
        if (!k.hero && skill != 6 && skill != 15 && k.t->Visible)
            k.o->Angle[2] = CalcAngle(k.o->Position[0], k.o->Position[1], k.t->Position[0], k.t->Position[1]);
        k.caster->TargetIndex = static_cast<int16_t>(targetIndex);
        if (skill == 76) k.caster->ExtraTargetIndex = targetIndex;
        k.caster->SkillHit = hit ? 1 : 0;
        k.caster->Skill = static_cast<uint16_t>(skill);
    }
    // Comes last, because the rows read the direction, the hit mark and the other fields stored
    // above.
    ApplyRow(k);
    return true;
}
