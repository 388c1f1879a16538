// The message-box manager: the current box, the mouse and key messages it posts, and the dispatch of
// the queue by the handlers' results.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/window.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_manager.h"

using namespace VORN3B;

namespace {

// Drives the message-box manager with plain boxes whose updates, draws and handlers write lines to
// a shared log, so a test can compare the exact order of events. Input passes read the global
// mouse and key state and post messages; a later Update runs the current box's update and then
// hands it the queue. What a handler answers decides whether the pass goes on, stops or empties
// the queue, and the results map sets that answer by message id. The log and the map outlive a
// test, so the fixture clears them before each one.
std::vector<std::string> s_Log;
// What the logging handler answers, by message id (0 when not listed).
std::map<int, int> s_Results;

struct TestBox : CNewUIMessageBoxBase {
    TestBox() = default;
    bool Update() override {
        s_Log.push_back(name + " update");
        // This value comes back as the result of the manager's own Update, which lets a test tell
        // a blocking box from one that passes.
        return updateResult;
    }
    bool Render() override {
        s_Log.push_back(name + " render");
        return true;
    }
    std::string name = "box";
    bool updateResult = true;
};

// Handlers that log the id they were bound to.
template <int Id>
int Logged(CNewUIMessageBoxBase* base, const korrim::xstreambuf& param) {
    // Handlers are plain functions that receive the base type, so the box has to be cast back; a
    // box of another kind is passed over with NEXT and leaves no log line.
    auto* box = dynamic_cast<TestBox*>(base);
    if (!box) return MSGBOX_RESULT_NEXT;
    std::string line = box->name + " " + std::to_string(Id);
    // The stream is read as an int only if it is exactly that long, so a message without a
    // parameter logs its id alone.
    if (param.GetSize() == sizeof(int)) line += " param " + std::to_string(*static_cast<const int*>(param.GetData()));
    s_Log.push_back(line);
    // Looking up with find keeps the map unchanged; indexing would insert a 0 for each id that is
    // not listed.
    auto it = s_Results.find(Id);
    return it == s_Results.end() ? MSGBOX_RESULT_NEXT : it->second;
}

// An answer handler as the layouts write them: act, then close the box.
template <int Id>
int AnswerAndClose(CNewUIMessageBoxBase* base, const korrim::xstreambuf&) {
    auto* box = dynamic_cast<TestBox*>(base);
    if (!box) return MSGBOX_RESULT_NEXT;
    s_Log.push_back(box->name + (Id == MSGBOX_MSG_OK ? " accepted" : " refused"));
    // The close joins the end of the queue, behind any answer already waiting there, and STOP ends
    // this pass, so the box is still alive when the handler returns.
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return MSGBOX_RESULT_STOP;
}

class MsgBoxMngTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        s_Log.clear();
        s_Results.clear();
    }
    TestBox* Open(const std::string& name) {
        // The container is a local that gives its box up to the manager in AddMsgBox. A box that
        // was refused dies with the container, and null is returned.
        CNewUIMessageBoxFactory::TContainer<TestBox> container;
        TestBox* box = Boxes()->AddMsgBox(&container);
        if (box) {
            box->name = name;
            // The box covers x 200 to 300 and y 100 to 150, so the mouse tests use (250, 120) as a
            // point inside and x 50 as one outside.
            box->Create(200, 100, 100, 50, 3.0f);
        }
        return box;
    }
    static void Dispatch() { Boxes()->Update(); }
};

TEST_F(MsgBoxMngTest, WithNoBoxOpenEveryPassLetsEverythingThrough) {
    EXPECT_TRUE(Boxes()->IsEmpty());
    EXPECT_TRUE(Boxes()->UpdateMouseEvent());
    EXPECT_TRUE(Boxes()->UpdateKeyEvent());
    EXPECT_TRUE(Boxes()->Update());
    EXPECT_TRUE(Boxes()->Render());
    // Deleting with nothing open has to be harmless.
    Boxes()->DeleteFirstMsgBox();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), nullptr);
    EXPECT_FALSE(Boxes()->Create(nullptr));
    EXPECT_EQ(CNewUISystem::GetInstance()->GetNewUIManager()->FindUIObj(INTERFACE_MESSAGEBOX), Boxes())
        << "a refused Create leaves the registration as it was";
}

TEST_F(MsgBoxMngTest, HandlerResultsStopFlushOrGoOn) {
    TestBox* a = Open("a");
    TestBox* b = Open("b");  // waits behind a
    a->AddMsgHandler(10, Logged<10>);
    a->AddMsgHandler(11, Logged<11>);
    a->AddMsgHandler(12, Logged<12>);
    s_Results = {{10, MSGBOX_RESULT_NEXT}, {11, MSGBOX_RESULT_STOP}};
    // 10 answers NEXT and the pass goes on, 99 is discarded without ending it, and 11 answers
    // STOP, which leaves 12 in the queue.
    for (int id : {10, 99, 11, 12}) Boxes()->PostMsg(a, id);  // 99 has no handler: dropped
    Dispatch();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"a update", "a 10", "a 11"}));
    EXPECT_EQ(Boxes()->GetMsgCount(), 1u) << "12 waits for the next tick";
    s_Log.clear();
    Dispatch();
    // 12 has no entry in the results map, so its handler answers NEXT.
    EXPECT_EQ(s_Log, (std::vector<std::string>{"a update", "a 12"}));

    // Flush drops everything queued, for other boxes too.
    s_Results = {{10, MSGBOX_RESULT_FLUSH}};
    Boxes()->PostMsg(a, 10);
    Boxes()->PostMsg(a, 12);
    // This message is for the box behind, to show that a flush does not pick by receiver.
    Boxes()->PostMsg(b, 12);
    s_Log.clear();
    Dispatch();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"a update", "a 10"}));
    EXPECT_EQ(Boxes()->GetMsgCount(), 0u);

    // A parameter reaches the handler as a copy of the poster's stream.
    korrim::xstreambuf param;
    const int value = 4711;
    param.Write(&value, sizeof value);
    // The handler runs in a later call than this one, so the message needs its own copy of the
    // bytes.
    Boxes()->PostMsgWithParam(a, 12, param);
    s_Log.clear();
    Dispatch();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"a update", "a 12 param 4711"}));
}

TEST_F(MsgBoxMngTest, CloseDeletesTheBoxUnlessItsHandlerHoldsItBack) {
    TestBox* a = Open("a");
    TestBox* b = Open("b");
    a->AddMsgHandler(MSGBOX_MSG_CLOSE, Logged<MSGBOX_MSG_CLOSE>);
    for (int result : {MSGBOX_RESULT_STOP, MSGBOX_RESULT_FLUSH}) {
        // A handler bound to the close message has the last word: STOP and FLUSH both use the
        // message up without the deletion, and only NEXT lets the manager go on to delete.
        s_Results = {{MSGBOX_MSG_CLOSE, result}};
        Boxes()->PostMsg(a, MSGBOX_MSG_CLOSE);
        Dispatch();
        EXPECT_EQ(Boxes()->GetCurrentMsgBox(), a) << "held back by result " << result;
    }
    s_Results = {{MSGBOX_MSG_CLOSE, MSGBOX_RESULT_NEXT}};
    Boxes()->PostMsg(a, MSGBOX_MSG_CLOSE);
    Boxes()->PostMsg(b, 12);  // queued behind the close: dropped with the rest
    Dispatch();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), b);
    EXPECT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    EXPECT_EQ(Boxes()->GetMsgCount(), 0u);
    // An unbound close deletes too.
    Boxes()->PostMsg(b, MSGBOX_MSG_CLOSE);
    Dispatch();
    EXPECT_TRUE(Boxes()->IsEmpty());
}

TEST_F(MsgBoxMngTest, OnlyTheOldestBoxIsUpdatedDrawnAndAnsweredMessagesToAWaitingBoxAreLost) {
    TestBox* first = Open("first");
    TestBox* second = Open("second");
    second->AddMsgHandler(12, Logged<12>);
    first->updateResult = false;
    // The message is addressed to a box that is open but not current, and that box does have a
    // handler for it, so only its place in the line can cause the loss.
    Boxes()->PostMsg(second, 12);
    EXPECT_FALSE(Boxes()->Update()) << "the current box's update is the result";
    Boxes()->Render();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"first update", "first render"}));
    EXPECT_EQ(Boxes()->GetMsgCount(), 0u) << "the waiting box's message was dropped, not kept";
    Boxes()->DeleteFirstMsgBox();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), second);
    s_Log.clear();
    Dispatch();
    // Once second has moved up it is updated, but the message from before does not turn up late.
    EXPECT_EQ(s_Log, (std::vector<std::string>{"second update"}));
}

TEST_F(MsgBoxMngTest, EscapeIsQueuedBeforeEnterAndABoxThatPostedItsCloseTakesNoFurtherAnswer) {
    // A party invitation: the player hits Esc and Enter in one tick. The refusal closes the box; the
    // acceptance queued behind it must not be carried out as well.
    TestBox* party = Open("party");
    party->AddMsgHandler(MSGBOX_MSG_OK, AnswerAndClose<MSGBOX_MSG_OK>);
    party->AddMsgHandler(MSGBOX_MSG_CANCEL, AnswerAndClose<MSGBOX_MSG_CANCEL>);
    // Both keys count as pressed in the same pass, so one UpdateKeyEvent queues two answers,
    // Cancel first and OK second.
    PressKeys({platform::VK_ESCAPE, platform::VK_RETURN});
    EXPECT_FALSE(Boxes()->UpdateKeyEvent()) << "no window of lower key order hears the keys";
    ReleaseKeys();
    ASSERT_EQ(Boxes()->GetMsgCount(), 2u);
    Dispatch();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"party update", "party refused"}));
    Dispatch();
    // The log was not cleared, so the third line is the second pass's update. It runs before the
    // queue is read, so the closing box is updated once more, but no "party accepted" follows.
    EXPECT_EQ(s_Log, (std::vector<std::string>{"party update", "party refused", "party update"}));
    EXPECT_TRUE(Boxes()->IsEmpty()) << "closed in the tick after the answer";

    // A new box of its own still hears its answers.
    TestBox* next = Open("next");
    next->AddMsgHandler(MSGBOX_MSG_OK, AnswerAndClose<MSGBOX_MSG_OK>);
    // The block on further answers belongs to the box that posted its close, not to the manager,
    // so a box opened later must react to Enter.
    PressKeys({platform::VK_RETURN});
    Boxes()->UpdateKeyEvent();
    ReleaseKeys();
    s_Log.clear();
    Dispatch();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"next update", "next accepted"}));
}

TEST_F(MsgBoxMngTest, TheMouseStatePostsEnterPressAndClickMessagesForTheCurrentBox) {
    TestBox* box = Open("box");  // (200, 100) 100 x 50
    struct Step {
        int x, y;
        bool left, leftUp, right, rightUp;
        bool passOn;
        std::vector<int> posted;
    };
    // Plays a list of mouse states, one input pass and one dispatch per step. The manager
    // remembers a press between passes, so the steps and the runs depend on their order. Handlers
    // are bound again at each step, and the expected lists hold an id once, so binding an id twice
    // must not make it run twice.
    auto run = [&](const std::vector<Step>& steps, const char* what) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            g_iMouseX = s.x;
            g_iMouseY = s.y;
            g_bMouseLeftPressed = s.left;
            g_bMouseLeftReleased = s.leftUp;
            g_bMouseRightPressed = s.right;
            g_bMouseRightReleased = s.rightUp;
            // Drops anything left over, so that a step sees just the messages its own mouse state
            // posted.
            Boxes()->ClearMsgs();
            EXPECT_EQ(Boxes()->UpdateMouseEvent(), s.passOn) << what << " step " << i;
            std::vector<int> posted;
            // The queue is read through a dispatch with handlers that log every id.
            for (int id : {2, 3, 4, 5, 6})
                box->AddMsgHandler(id, id == 2 ? Logged<2> : id == 3 ? Logged<3> : id == 4 ? Logged<4> : id == 5 ? Logged<5> : Logged<6>);
            s_Log.clear();
            Dispatch();
            // Update lines are skipped, and the first four characters, "box ", are cut off, so
            // "box 3" becomes the id 3.
            for (const std::string& line : s_Log)
                if (line != "box update") posted.push_back(std::stoi(line.substr(4)));
            EXPECT_EQ(posted, s.posted) << what << " step " << i;
        }
    };
    // Every step answers the mouse-through flag or false: an ordinary box never lets the mouse on.
    const int in = 250, out = 50;
    // Hovering posts 2, pressing the left button 3, and letting it go inside 4. The cursor resting
    // there afterwards posts 2 again, so a click is reported once.
    run({{in, 120, false, false, false, false, false, {2}},
         {in, 120, true, false, false, false, false, {3}},
         {in, 120, false, true, false, false, false, {4}},
         {in, 120, false, false, false, false, false, {2}}},
        "a click inside, then the cursor is still there");
    // The press begins outside, so dragging it in posts nothing, and letting go inside counts as
    // hovering (2), not as a click (4).
    run({{out, 120, false, false, false, false, false, {}},
         {in, 120, false, false, false, false, false, {2}},
         {out, 120, false, false, false, false, false, {}},
         {out, 120, true, false, false, false, false, {}},
         {in, 120, true, false, false, false, false, {}},
         {in, 120, false, true, false, false, false, {2}}},
        "a press outside released inside");
    // Letting go outside ends the press without a click, and coming to rest there posts nothing
    // either.
    run({{in, 120, true, false, false, false, false, {3}},
         {out, 120, true, false, false, false, false, {}},
         {out, 120, false, true, false, false, false, {}},
         {out, 120, false, false, false, false, false, {}}},
        "a press inside released outside");
    run({{in, 120, false, false, false, false, false, {2}},
         {in, 120, false, false, true, false, false, {5}},
         {in, 120, false, false, false, true, false, {6}}},
        "a right click");
    run({{in, 120, false, false, false, false, false, {2}},
         {in, 120, true, false, true, false, false, {3}}},
        "both buttons: the left one wins");
    box->SetMouseThrough(true);
    // The first step also lets go of the left button still down from the run before. The mouse is
    // passed on while the box has no press of its own, but the press and the release that make a
    // click are kept from the windows below.
    run({{out, 120, false, true, false, false, true, {}},
         {in, 120, false, false, false, false, true, {2}},
         {in, 120, true, false, false, false, false, {3}},
         {in, 120, false, true, false, false, false, {4}}},
        "a box that lets the mouse through still takes its own clicks");
}

TEST_F(MsgBoxMngTest, APressTakenFromThePressFlagStaysDownUntilTheButtonIsLetGo) {
    TestBox* box = Open("box");
    box->AddMsgHandler(MSGBOX_MSG_LEFT_DOWN, Logged<MSGBOX_MSG_LEFT_DOWN>);
    box->AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, Logged<MSGBOX_MSG_LEFT_CLICK>);
    g_iMouseX = 250;
    g_iMouseY = 120;
    const struct {
        bool pressed, held, released;
        const char* posted;  // the logged line, "" for none
    } steps[] = {
        {false, false, false, ""},
        {true, true, false, "box 3"},
        // Hero control took the press flag of the held button (it follows someone): still no click.
        {false, true, false, ""},
        {false, true, false, ""},
        {false, false, true, "box 4"},
    };
    // The pressed and held flags are set apart from each other here. In the third step pressed is
    // false but held is still true, and that must not be taken for a release, so message 4 comes
    // only with the released flag in the last step.
    for (size_t i = 0; i < std::size(steps); ++i) {
        g_bMouseLeftPressed = steps[i].pressed;
        g_bMouseLeftHeld = steps[i].held;
        g_bMouseLeftReleased = steps[i].released;
        Boxes()->UpdateMouseEvent();
        s_Log.clear();
        Dispatch();
        std::string posted;
        // Keeps the last line that is not an update, which is enough because a step is expected to
        // post one message at most.
        for (const std::string& line : s_Log)
            if (line != "box update") posted = line;
        EXPECT_EQ(posted, steps[i].posted) << "step " << i;
    }
}

TEST_F(MsgBoxMngTest, AnOpenBoxTakesTheMouseAndTheKeysFromTheWindowsBelow) {
    struct Below : CNewUIObj {
        bool Render() override { return true; }
        bool Update() override { return true; }
        bool UpdateMouseEvent() override {
            ++mouse;
            return true;
        }
        bool UpdateKeyEvent() override {
            ++keys;
            return true;
        }
        float GetLayerDepth() override { return 4.2f; }
        int mouse = 0, keys = 0;
    } below;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->GetNewUIManager()->AddUIObj(13, &below);
    Tick();
    // With no box open, one Tick reaches the window once with each kind of input. These counts are
    // the baseline for the check after the box opens.
    EXPECT_EQ(below.mouse, 1);
    EXPECT_EQ(below.keys, 1);
    EXPECT_FALSE(ui->IsMouseUsedByUI());
    Open("box");
    g_iMouseX = g_iMouseY = 0;  // far from the box: it takes the mouse all the same
    g_bMouseLeftPressed = true;
    Tick();
    // Two ticks show that the box keeps the input from tick to tick; the counters must still read
    // 1.
    Tick();
    EXPECT_EQ(below.mouse, 1);
    EXPECT_EQ(below.keys, 1);
    EXPECT_TRUE(ui->IsMouseUsedByUI());
    // The window is a local of this test, so it has to be taken out before it goes out of scope,
    // or the manager would keep a pointer to a dead object.
    ui->GetNewUIManager()->RemoveUIObj(&below);
}

}  // namespace
