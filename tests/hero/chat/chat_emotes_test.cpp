// The emote words of sent chat lines and the macro line sender, read back off a loopback wire.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "characters/character_cloth.h"
#include "characters/passes/transformed_body_passes.h"
#include "characters/character_table.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/app/ui_windows_calls.h"
#include "hero/chat/chat_emotes.h"
#include "hero/chat/chat_send.h"
#include "net/request_wire.h"
#include "support/gl_recorder.h"
#include "support/range_insert.h"
#include "ui/windows/social/chat_input_window.h"

namespace {

constexpr int kModel = 1129;
constexpr int kActions = 260;

class ChatEmotes : public ::testing::Test {
protected:
    void SetUp() override {
        savedHero_ = g_pHero;
        savedRecord_ = g_Characters[0].Object;
        savedFigureKey_ = g_Characters[0].FigureKey;
        g_Characters[0].FigureKey = 0;
        std::memcpy(savedName_, g_Characters[0].Name, sizeof savedName_);
        g_pHero = &g_Characters[0];
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        std::strcpy(g_pHero->Name, "Orla");
        g_pHero->Class = 0;
        g_pHero->Dying = 0;
        g_pHero->SafeZone = 1;
        g_pHero->Helper.Type = -1;
        OBJECT& o = g_pHero->Object;
        o.Type = kModel;
        o.Live = 1;  // its slot is taken: the figure goes elsewhere
        o.CurrentAction = 1;
        o.Angle[2] = 0;
        BmdModel& m = g_ModelTable[kModel];
        savedActions_ = m.Actions, savedActionCount_ = m.ActionCount;
        m.Actions = actions_, m.ActionCount = kActions;
        savedAttributes_ = g_HeroAttributes;
        attributes_ = HeroAttributes{};
        for (ITEM& item : attributes_.equipment) item.type = -1;
        g_HeroAttributes = &attributes_;
        g_ChatRepeatCounter = 0;
        g_LastChatText[0] = 0;
        g_ChatBlockTime = 0;
        // Texts without an entry give empty words, which match nothing.
        for (int n = 270; n <= 348; ++n) SetText(n, "");
        for (int n : {783, 2228, 2243}) SetText(n, "");
        SetText(270, "wave");
        ASSERT_TRUE(wire_.Open(222));
    }
    void TearDown() override {
        for (auto& [number, saved] : savedTexts_) {
            g_TextTable.RemoveText(number);
            if (saved.first) g_TextTable.AddText(number, saved.second.c_str());
        }
        g_ModelTable[kModel].Actions = savedActions_, g_ModelTable[kModel].ActionCount = savedActionCount_;
        g_HeroAttributes = savedAttributes_;
        if (g_pHero->FigureKey != 0) DeleteCharacterByKey(g_pHero->FigureKey);
        g_pHero->FigureKey = savedFigureKey_;
        g_Characters[0].Object = savedRecord_;
        std::memcpy(g_Characters[0].Name, savedName_, sizeof savedName_);
        g_pHero = savedHero_;
        g_ChatRepeatCounter = 0;
        g_LastChatText[0] = 0;
        g_ChatBlockTime = 0;
        SetRandomScript({});
    }
    void SetText(int number, const char* text) {
        if (!savedTexts_.count(number)) {
            const bool had = g_TextTable.Entries().count(number) != 0;
            savedTexts_[number] = {had, had ? g_TextTable.Get(number) : std::string()};
        }
        g_TextTable.RemoveText(number);
        if (text[0]) g_TextTable.AddText(number, text);
    }
    // The gesture codes that went out, in order, until the wire is quiet.
    std::vector<int> Gestures() {
        std::vector<int> codes;
        for (std::vector<uint8_t> f = wire_.Next(5, 200); !f.empty(); f = wire_.Next(5, 200)) {
            EXPECT_EQ(f[2], 0x18);
            EXPECT_EQ(f[3], 1);  // heading 0
            codes.push_back(f[4]);
        }
        return codes;
    }
    nettest::RequestWire wire_;
    std::map<int, std::pair<bool, std::string>> savedTexts_;
    CHARACTER* savedHero_ = nullptr;
    OBJECT savedRecord_{};
    int savedFigureKey_ = 0;
    char savedName_[sizeof(CHARACTER::Name)] = {};
    BmdAction actions_[kActions] = {};
    BmdAction* savedActions_ = nullptr;
    int16_t savedActionCount_ = 0;
    HeroAttributes attributes_{};
    HeroAttributes* savedAttributes_ = nullptr;
};

TEST_F(ChatEmotes, TheFirstGroupFoundActsOnceAndOnlyAnIdleHeroGestures) {
    const struct {
        const char* line;
        int action;        // the hero's action before
        int classCode;
        std::vector<int> codes;
        int after;         // the hero's action after
    } cases[] = {
        {"T_T and ^^", 1, 0, {0x89}, 201},           // group 8 before group 10
        {"^^", 1, 0, {0x8E}, 209},
        {"a;b", 1, 0, {0x8B}, 203},
        {"\xA4\xD0.\xA4\xD0", 1, 0, {0x89}, 201},      // the crying face in code page 949
        {"chustlers", 1, 0, {0x98}, 222},
        {"Hustle", 1, 0, {}, 1},                      // bytes compare with case
        {"\x81T_T", 1, 0, {}, 1},                     // "T" is the second byte of a double-byte character
        {"", 1, 0, {}, 1},                            // the emptied texts match nothing
        {"I wave", 1, 0, {0x83}, 187},
        {"I wave", 1, 2, {0x83}, 188},                // class 2 plays the next number
        {"I wave", 201, 0, {0x83}, 201},              // still gesturing: told once, no new gesture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        g_pHero->Object.CurrentAction = static_cast<uint16_t>(c.action);
        g_pHero->Class = static_cast<uint8_t>(c.classCode);
        PlayChatEmote(c.line);
        EXPECT_EQ(Gestures(), c.codes);
        EXPECT_EQ(g_pHero->Object.CurrentAction, c.after);
    }
}

TEST_F(ChatEmotes, TheRingEmotesNeedTheirRingAndPickAVariant) {
    SetText(2228, "snowy");
    SetText(2243, "figure");
    // Without ring 6696 the line holding both words does nothing.
    attributes_.equipment[10].type = 6697;
    PlayChatEmote("snowy figure");
    EXPECT_TRUE(Gestures().empty());

    const struct {
        int slot, ring;
        const char* line;
        std::vector<int> script;
        int action, code;
        int figureSkin;  // 0: no figure
    } cases[] = {
        {11, 6696, "snowy", {0}, 241, 0x9C, 0},
        {10, 6696, "snowy", {1}, 242, 0x9D, 0},
        {10, 6697, "figure", {2, 1}, 243, 0xA0, 197},
        {11, 6697, "figure", {1, 0}, 244, 0xA2, 196},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        for (ITEM& item : attributes_.equipment) item.type = -1;
        attributes_.equipment[c.slot].type = static_cast<int16_t>(c.ring);
        g_pHero->Object.CurrentAction = 1;
        g_pHero->Object.StepCounter = 9;
        SetRandomScript(c.script);
        PlayChatEmote(c.line);
        EXPECT_EQ(Gestures(), std::vector<int>{c.code});
        EXPECT_EQ(g_pHero->Object.CurrentAction, c.action);
        EXPECT_EQ(g_pHero->Object.StepCounter, 0);
        // The figure emotes make the hero's figure, which copies the emote's pose.
        const int figure = g_pHero->FigureKey ? FindCharacterByKey(g_pHero->FigureKey) : MAX_CHARACTERS;
        if (c.figureSkin == 0) {
            EXPECT_EQ(figure, MAX_CHARACTERS);
            continue;
        }
        ASSERT_NE(figure, MAX_CHARACTERS);
        const OBJECT& f = g_Characters[figure].Object;
        EXPECT_EQ(f.Skin, c.figureSkin);
        EXPECT_EQ(f.CurrentAction, c.action);
        EXPECT_EQ(f.Owner, &g_pHero->Object);
    }
    // While the figure emote still plays: no new variant and no request.
    g_pHero->Object.StepCounter = 9;
    PlayChatEmote("figure");
    EXPECT_TRUE(Gestures().empty());
    EXPECT_EQ(g_pHero->Object.CurrentAction, 244);
    EXPECT_EQ(g_pHero->Object.StepCounter, 0);
}

// The snow ring's gesture starts the body's burst count over: the bursts its frames counted before
// the emote do not bring the next burst closer.
TEST_F(ChatEmotes, TheSnowRingGestureStartsTheBodysBurstCountOver) {
    constexpr int kBodyModel = 9399;
    const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
    const std::vector<uint8_t> file = WriteModelFile(MakeStillBoxModel("Body", centre, half, "body.jpg"), 10);
    BmdModel& body = g_ModelTable[kBodyModel];
    body.Release();
    ASSERT_TRUE(body.LoadFromMemory("body.bmd", file.data(), file.size()));
    glrec::Install();
    attributes_.equipment[10].type = 6696;
    SetText(2228, "snowy");
    OBJECT& o = g_pHero->Object;
    o.Kind = 1;
    o.Skin = 248;
    o.Alpha = 1.0f;
    o.Scale = 1.0f;
    o.BlendMesh = -1;
    o.HiddenMesh = -1;
    o.CurrentAction = 241;
    o.AnimationFrame = 2.0f;  // each draw on this frame counts a burst
    const auto draw = [&] { RenderItemModelEffects(&body, &o, kBodyModel, o.Alpha, 0x2); };
    for (int i = 0; i < 39; ++i) draw();
    o.CurrentAction = 1;
    SetRandomScript({0});
    PlayChatEmote("snowy");
    EXPECT_EQ(Gestures(), std::vector<int>{0x9C});
    ASSERT_EQ(o.CurrentAction, 241);
    o.AnimationFrame = 9.0f;  // the burst frame: a body that had counted 40 would burst here
    draw();
    EXPECT_EQ(o.CurrentAction, 241) << "the burst fired on the counts from before the gesture";
    SendPendingBodyBurstRequest();
    EXPECT_TRUE(Gestures().empty());
    DeleteCharacterCloth(nullptr, &o, nullptr);
    body.Release();
    platform::LoadNullGlApi();
}

TEST_F(ChatEmotes, AMacroLineGesturesPassesTheGuardsAndBlocksTheKeys) {
    SetText(570, "(filtered)");
    const std::vector<uint8_t> name = {'O', 'r', 'l', 'a', 0, 0, 0, 0, 0, 0};
    auto chat = [&](const std::string& text) {
        std::vector<uint8_t> f = {0xC1, static_cast<uint8_t>(14 + text.size()), 0x00};
        VASK_RANGE_INSERT_BEGIN
        f.insert(f.end(), name.begin(), name.end());
        VASK_RANGE_INSERT_END
        f.insert(f.end(), text.begin(), text.end());
        f.push_back(0);
        return f;
    };
    SendChatText("I wave");
    EXPECT_EQ(wire_.Next(5), (std::vector<uint8_t>{0xC1, 5, 0x18, 1, 0x83}));
    EXPECT_EQ(wire_.Next(20), chat("I wave"));
    EXPECT_EQ(g_ChatBlockTime, 100);
    EXPECT_EQ(g_ChatRepeatCounter, 70);

    // A typed line ten ticks before holds the macro line back; the block time is set all the same.
    g_ChatBlockTime = 0;
    g_ChatRepeatCounter = 60;
    SendChatText("later");
    EXPECT_EQ(g_ChatBlockTime, 100);

    // Mounted outside a safe zone: no gesture, the line still goes.
    g_ChatRepeatCounter = 0;
    g_pHero->Object.CurrentAction = 1;
    g_pHero->SafeZone = 0;
    g_pHero->Helper.Type = 7796;
    SendChatText("wave on");
    EXPECT_EQ(wire_.Next(21), chat("wave on"));

    // The filter's text replaces a reported line; the maker's word lets only "/" and "!" lines out.
    fakes::g_FilteredChatWord = "curse";
    g_ChatRepeatCounter = 0;
    SendChatText("you curse");
    EXPECT_EQ(wire_.Next(24), chat("(filtered)"));
    std::strcpy(g_pHero->Name, "Halvorn1");
    g_ChatRepeatCounter = 0;
    SendChatText("hello");
    g_ChatRepeatCounter = 0;
    SendChatText("!hello");
    EXPECT_EQ(wire_.Next(3 + 10 + 7)[13], '!');
    EXPECT_TRUE(wire_.Quiet());
}

// The maker's word is an exact run of bytes anywhere in the name: a capital counts, and a byte that
// would lead a double-byte character does not hide the word behind it.
TEST_F(ChatEmotes, TheMakersWordIsAnExactRunOfBytesAnywhereInTheName) {
    const struct {
        const char* name;
        bool sent;
    } cases[] = {{"Halvorn1", false}, {"halvorn1", true}, {"HALVORN", true}, {"\xB0Halvorn", false}, {"Halvor", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        std::strcpy(g_pHero->Name, c.name);
        g_ChatRepeatCounter = 0;
        SendChatText("hello");
        if (c.sent) {
            const std::vector<uint8_t> f = wire_.Next(3 + 10 + 6);
            ASSERT_EQ(f.size(), 19u);
            EXPECT_EQ(std::string(f.begin() + 13, f.end() - 1), "hello");
        }
        EXPECT_TRUE(wire_.Quiet());
    }
}

}  // namespace
