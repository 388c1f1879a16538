// The dev server's friends and letters: a friend added once and kept, the list at entry with who is
// here, friends told of comings and goings, and a letter to an absent player kept until it reads and
// deletes it, after the store opens again.
#include "devserver/social/friends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/store/friend_store.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"

namespace {

using namespace devserver_players;
using Frames = std::vector<std::vector<uint8_t>>;

class DevServerFriends : public Players {
protected:
    void SetUp() override {
        // The fourth is logged in with no character in the world yet.
        Start({{"Leader", 125, 125}, {"Second", 127, 126}, {"Faraway", 200, 200}, {nullptr, 0, 0}});
    }
    static void Call(bool (*handler)(int, PacketReader&), int slot, const std::vector<uint8_t>& body) {
        PacketReader r(body.data(), body.size());
        ASSERT_TRUE(handler(slot, r));
    }
    static std::vector<uint8_t> Name(const std::string& name, size_t width = 10) {
        std::vector<uint8_t> f(width, 0);
        std::copy(name.begin(), name.end(), f.begin());
        return f;
    }
    static std::vector<uint8_t> NameAnswer(uint8_t opcode, uint8_t result, const std::string& name, int state = -1) {
        std::vector<uint8_t> f = {0xC1, 0, opcode, result};
        const std::vector<uint8_t> n = Name(name);
        f.insert(f.end(), n.begin(), n.end());
        if (state >= 0) f.push_back(static_cast<uint8_t>(state));
        f[1] = static_cast<uint8_t>(f.size());
        return f;
    }
    static void Add(int slot, const std::string& name) { Call(OnAddFriend, slot, Name(name)); }
    static void Letter(int slot, const std::string& to, const std::string& subject, const std::string& text) {
        std::vector<uint8_t> f = {7, 0, 0, 0};
        for (const std::vector<uint8_t>& part : {Name(to), Name(subject, 60)}) f.insert(f.end(), part.begin(), part.end());
        f.insert(f.end(), {0x12, 3, static_cast<uint8_t>(text.size()), 0});
        f.insert(f.end(), text.begin(), text.end());
        Call(OnSendLetter, slot, f);
    }
    // A list frame's friends as "name state".
    static std::vector<std::string> Listed(const std::vector<uint8_t>& list) {
        std::vector<std::string> out;
        for (size_t i = 0; i < list[6] && 7 + 11 * (i + 1) <= list.size(); ++i) {
            const char* n = reinterpret_cast<const char*>(&list[7 + 11 * i]);
            out.push_back(std::string(n, strnlen(n, 10)) + " " + std::to_string(list[17 + 11 * i]));
        }
        return out;
    }
    static void Make(int slot, const std::string& name) {
        DevCharacter c{};
        c.name = name;
        c.level = 1;
        c.guildStatus = 0xFF;
        ASSERT_TRUE(InsertDevCharacter("acct" + std::to_string(slot), c, DevProgress()));
    }
    static void Join(int slot, const std::string& name) {
        const std::vector<uint8_t> field = Name(name);
        PacketReader join(field.data(), field.size());
        ASSERT_TRUE(OnJoinWorld(slot, join));
        ASSERT_EQ(DevPlayerName(slot), name);
    }
};

TEST_F(DevServerFriends, AFriendIsAddedOnceKeptAndShownHereOrAway) {
    struct Case {
        const char* typed;
        std::vector<uint8_t> answer;
    };
    const Case cases[] = {
        {"second", NameAnswer(0xC1, 1, "Second", 0)},  // any letter case: listed as the character is named
        {"Second", NameAnswer(0xC1, 3, "Second", 255)},
        {"Leader", NameAnswer(0xC1, 5, "Leader", 255)},
        {"Nobody", NameAnswer(0xC1, 0, "Nobody", 255)},
        {"Faraway", NameAnswer(0xC1, 1, "Faraway", 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Sent().clear();
        Add(0, c.typed);
        EXPECT_EQ(SentTo(0, 0xC1), (Frames{c.answer}));
    }
    EXPECT_EQ(LoadDevFriends("Leader"), (std::vector<std::string>{"Second", "Faraway"}));
    Sent().clear();
    Call(OnRemoveFriend, 0, Name("Faraway"));
    Call(OnRemoveFriend, 0, Name("Faraway"));
    EXPECT_EQ(SentTo(0, 0xC3), (Frames{NameAnswer(0xC3, 1, "Faraway"), NameAnswer(0xC3, 0, "Faraway")}));

    // The friend leaves: the one who holds it learns it is away, and so does the list after a reopened store.
    Sent().clear();
    OnWorldConnectionClosed(1);
    EXPECT_EQ(SentTo(0, 0xC4), (Frames{{0xC1, 0x0E, 0xC4, 'S', 'e', 'c', 'o', 'n', 'd', 0, 0, 0, 0, DEV_FRIEND_AWAY}}));
    CloseDevStore();
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Folder.Path() + "/Data/Server/world.db", &error)) << error;
    Sent().clear();
    Call(OnFriendList, 0, {});
    const Frames lists = WideTo(0, 0xC0);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(Listed(lists[0]), (std::vector<std::string>{"Second 255"}));
    EXPECT_EQ(lists[0][5], DEV_LETTER_BOX_SIZE);
}

TEST_F(DevServerFriends, ALetterToAnAbsentPlayerWaitsIsReadAtItsEntryAndDeleted) {
    Sent().clear();
    Letter(0, "Nobody", "Hello", "lost");
    EXPECT_EQ(SentTo(0, 0xC5), (Frames{{0xC1, 0x08, 0xC5, 2, 7, 0, 0, 0}}));
    // Faraway is here: the letter's header reaches it at once, as new.
    Letter(0, "Faraway", "Road", "north");
    EXPECT_EQ(SentTo(0, 0xC5).back(), (std::vector<uint8_t>{0xC1, 0x08, 0xC5, 1, 7, 0, 0, 0}));
    ASSERT_EQ(SentTo(2, 0xC6).size(), 1u);
    EXPECT_EQ(SentTo(2, 0xC6)[0].size(), 107u);
    EXPECT_EQ(SentTo(2, 0xC6)[0][106], 2);

    // The recipient has no character in the world yet; its letter and its friend wait in the store.
    ASSERT_NO_FATAL_FAILURE(Make(3, "Latecomer"));
    Letter(0, "Latecomer", "Hello", "See you at the gate");
    Add(0, "Latecomer");
    ASSERT_EQ(LoadDevLetters("Latecomer").size(), 1u);
    const uint16_t index = static_cast<uint16_t>(LoadDevLetters("Latecomer")[0].id);
    CloseDevStore();
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Folder.Path() + "/Data/Server/world.db", &error)) << error;

    // At its entry: the list says one unread letter, its header follows; the friend who holds it learns it is here.
    Sent().clear();
    ASSERT_NO_FATAL_FAILURE(Join(3, "Latecomer"));
    ASSERT_EQ(WideTo(3, 0xC0).size(), 1u);
    EXPECT_EQ(WideTo(3, 0xC0)[0][4], 1) << "unread letters";
    const Frames headers = SentTo(3, 0xC6);
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0][4] | headers[0][5] << 8, index);
    EXPECT_EQ(TextAt(headers[0], 6), "Leader");
    EXPECT_EQ(TextAt(headers[0], 46), "Hello");
    EXPECT_EQ(headers[0][106], 0) << "unread";
    EXPECT_EQ(SentTo(0, 0xC4), (Frames{{0xC1, 0x0E, 0xC4, 'L', 'a', 't', 'e', 'c', 'o', 'm', 'e', 'r', 0, 0}}));

    // Read: the text with the sender's class and the letter's view and action; read from then on.
    Sent().clear();
    Call(OnReadLetter, 3, {0, static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8)});
    const Frames texts = WideTo(3, 0xC7);
    ASSERT_EQ(texts.size(), 1u);
    const std::string body = "See you at the gate";
    ASSERT_EQ(texts[0].size(), 28u + body.size());
    EXPECT_EQ(texts[0][6], body.size());
    EXPECT_EQ(texts[0][8], 0) << "the sender's class";
    EXPECT_EQ(texts[0][26], 0x12);
    EXPECT_EQ(texts[0][27], 3);
    EXPECT_EQ(std::string(texts[0].begin() + 28, texts[0].end()), body);
    EXPECT_TRUE(LoadDevLetters("Latecomer")[0].read);

    // Deleted once; a second delete and another's index are refused.
    Sent().clear();
    for (int i = 0; i < 2; ++i) Call(OnDeleteLetter, 3, {0, static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8)});
    const uint8_t lo = static_cast<uint8_t>(index), hi = static_cast<uint8_t>(index >> 8);
    EXPECT_EQ(SentTo(3, 0xC8), (Frames{{0xC1, 0x06, 0xC8, 1, lo, hi}, {0xC1, 0x06, 0xC8, 0, lo, hi}}));
    EXPECT_TRUE(LoadDevLetters("Latecomer").empty());
    const uint16_t theirs = static_cast<uint16_t>(LoadDevLetters("Faraway")[0].id);
    Call(OnDeleteLetter, 3, {0, static_cast<uint8_t>(theirs), static_cast<uint8_t>(theirs >> 8)});
    EXPECT_EQ(LoadDevLetters("Faraway").size(), 1u);
}

// Letters are numbered in their recipient's box, the lowest number free: a box that kept only its newest
// of 65535 letters leaves every other box (and its own next letter) a number, and a full box takes no more.
TEST_F(DevServerFriends, ALetterTakesTheLowestNumberFreeInItsBoxAndAFullBoxTakesNoMore) {
    ASSERT_TRUE(devstore::Exec(
        "INSERT INTO letters (id, recipient, sender, subject, text, sender_class, sender_equipment, view, action,"
        " sent_at, read) VALUES (65535, 'Second', 'Leader', '', '', 0, zeroblob(17), 0, 0, 0, 0)"));
    DevLetter l;
    l.sender = "Faraway";
    EXPECT_EQ(InsertDevLetter("Leader", l), 1) << "another box";
    EXPECT_EQ(InsertDevLetter("Second", l), 1) << "the box of the 65535th";
    for (int64_t id = 2; id < DEV_LETTER_BOX_SIZE; ++id) ASSERT_EQ(InsertDevLetter("Leader", l), id);
    ASSERT_EQ(InsertDevLetter("Leader", l), DEV_LETTER_BOX_SIZE);
    EXPECT_EQ(InsertDevLetter("Leader", l), 0) << "a full box";
    ASSERT_TRUE(DeleteDevLetter("Leader", 7));
    EXPECT_EQ(InsertDevLetter("Leader", l), 7);
    const std::vector<DevLetter> box = LoadDevLetters("Leader");
    ASSERT_EQ(box.size(), static_cast<size_t>(DEV_LETTER_BOX_SIZE));
    EXPECT_EQ(box.back().id, 7) << "the newest last";
}

}  // namespace
