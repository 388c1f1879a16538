// The window manager's registry and its four passes over fake windows that log their calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/edit_field.h"
#include "ui/framework/new_ui_manager.h"

using VORN3B::CNewUIManager;
using VORN3B::CNewUIObj;

namespace {

std::vector<std::string> s_Log;

class FakeWindow : public CNewUIObj {
public:
    FakeWindow(std::string name, float depth, float keyOrder = 3.0f)
        : m_Name(std::move(name)), m_fDepth(depth), m_fKeyOrder(keyOrder) {}
    bool Render() override { return Log("render", true); }
    bool Update() override { return Log("update", updateResult); }
    bool UpdateMouseEvent() override { return Log("mouse", mouseResult); }
    bool UpdateKeyEvent() override { return Log("key", keyResult); }
    float GetLayerDepth() override { return m_fDepth; }
    float GetKeyEventOrder() override { return m_fKeyOrder; }

    bool mouseResult = true, keyResult = true, updateResult = true;
    // Runs inside the window's next call, after it is logged.
    std::function<void()> during;

private:
    bool Log(const char* pass, bool result) {
        s_Log.push_back(m_Name + " " + pass);
        if (during) {
            auto f = during;
            during = nullptr;
            f();
        }
        return result;
    }
    std::string m_Name;
    float m_fDepth, m_fKeyOrder;
};

class NewUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_Log.clear();
        platform::SetFocusEditField(nullptr);
    }
    void TearDown() override { platform::SetFocusEditField(nullptr); }
    CNewUIManager mng;
};

TEST_F(NewUIManagerTest, MousePassRunsTopLayerFirstAndStopsAtTheWindowThatTakesIt) {
    FakeWindow low("low", 1.0f), frame("frame", 10.6f), boxes("boxes", 10.7f), hidden("hidden", 20.0f), mid("mid", 5.0f);
    for (auto [id, w] : {std::pair<int, FakeWindow*>{1, &low}, {54, &frame}, {49, &boxes}, {7, &hidden}, {8, &mid}})
        mng.AddUIObj(id, w);
    hidden.Show(false);
    EXPECT_TRUE(mng.UpdateMouseEvent());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"boxes mouse", "frame mouse", "mid mouse", "low mouse"}));
    EXPECT_EQ(mng.GetActiveMouseUIObj(), nullptr);

    s_Log.clear();
    frame.mouseResult = false;
    EXPECT_FALSE(mng.UpdateMouseEvent());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"boxes mouse", "frame mouse"}));
    EXPECT_EQ(mng.GetActiveMouseUIObj(), &frame);
    mng.ClearActiveMouseUIObj();
    EXPECT_EQ(mng.GetActiveMouseUIObj(), nullptr);
}

TEST_F(NewUIManagerTest, KeyPassFollowsKeyOrderAndOnlyWindowsWhoseFocusWindowHasTheKeyboard) {
    FakeWindow boxes("boxes", 10.7f, 10.0f), chat("chat", 6.2f, 9.0f), plain("plain", 4.0f), frame("frame", 10.6f, 2.9f),
        hotkeys("hotkeys", 1.0f, 1.0f), off("off", 5.0f, 5.0f);
    for (auto [id, w] : {std::pair<int, FakeWindow*>{85, &hotkeys}, {54, &frame}, {13, &plain}, {33, &chat}, {49, &boxes},
                         {9, &off}})
        mng.AddUIObj(id, w);
    off.Enable(false);
    EXPECT_TRUE(mng.UpdateKeyEvent());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"boxes key", "chat key", "plain key", "frame key", "hotkeys key"}));

    // While the player types in the chat box's edit field, only the chat box hears the keys.
    platform::EditField* edit = platform::CreateEditField(0, 0, 0, 100, 20);
    chat.SetWindowHandle(edit);
    platform::SetFocusEditField(edit);
    s_Log.clear();
    EXPECT_TRUE(mng.UpdateKeyEvent());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"chat key"}));
    // Its edit field lost the focus: it hears nothing until it points back at the game window.
    platform::SetFocusEditField(nullptr);
    s_Log.clear();
    mng.UpdateKeyEvent();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"boxes key", "plain key", "frame key", "hotkeys key"}));
    chat.SetWindowHandle(nullptr);
    platform::DestroyEditField(edit);

    s_Log.clear();
    boxes.keyResult = false;
    EXPECT_FALSE(mng.UpdateKeyEvent());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"boxes key"}));
}

TEST_F(NewUIManagerTest, UpdateAndRenderRunBottomLayerFirstWithTheirOwnFlags) {
    FakeWindow a("a", 3.0f), b("b", 1.0f), c("c", 2.0f), d("d", 4.0f);
    mng.AddUIObj(1, &a);
    mng.AddUIObj(2, &b);
    mng.AddUIObj(3, &c);
    mng.AddUIObj(4, &d);
    c.Enable(false);  // drawn and given the mouse, but neither updated nor given keys
    d.Show(false);    // updated, not drawn
    EXPECT_TRUE(mng.Update());
    EXPECT_TRUE(mng.Render());
    mng.UpdateMouseEvent();
    mng.UpdateKeyEvent();
    EXPECT_EQ(s_Log, (std::vector<std::string>{"b update", "a update", "d update", "b render", "c render", "a render",
                                               "a mouse", "c mouse", "b mouse", "d key", "a key", "b key"}));
    s_Log.clear();
    b.updateResult = false;  // stops the windows above it
    EXPECT_FALSE(mng.Update());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"b update"}));
}

TEST_F(NewUIManagerTest, RegistryKeepsTheFirstWindowOfAnIdAndFlagsByIdIgnoreUnknownIds) {
    FakeWindow first("first", 1.0f), second("second", 2.0f);
    mng.AddUIObj(5, &first);
    mng.AddUIObj(5, &second);
    EXPECT_EQ(mng.FindUIObj(5), &first);
    EXPECT_EQ(mng.GetWindows().size(), 1u);
    EXPECT_FALSE(mng.IsRegistered(&second));

    mng.Show(5, false);
    EXPECT_FALSE(mng.IsVisible(5));
    mng.Show(6, true);  // not registered
    EXPECT_FALSE(mng.IsVisible(6));
    mng.Enable(5, false);
    EXPECT_FALSE(first.IsEnabled());
    mng.AddUIObj(6, &second);
    mng.ShowAll(true);
    EXPECT_TRUE(mng.IsVisible(5) && mng.IsVisible(6));
    mng.ShowAll(false);
    EXPECT_FALSE(mng.IsVisible(5) || mng.IsVisible(6));

    mng.RemoveUIObj(&first);
    EXPECT_EQ(mng.FindUIObj(5), nullptr);
    mng.RemoveUIObj(&first);  // not registered any more: ignored
    EXPECT_EQ(mng.GetWindows().size(), 1u);
    mng.RemoveAllUIObjs();
    EXPECT_EQ(mng.FindUIObj(6), nullptr);
}

TEST_F(NewUIManagerTest, AFreshWindowIsVisibleEnabledWithTheGameWindowAsFocusAndDefaultKeyOrder) {
    FakeWindow w("w", 1.0f);
    CNewUIObj& base = w;
    EXPECT_TRUE(base.IsVisible());
    EXPECT_TRUE(base.IsEnabled());
    EXPECT_EQ(base.GetFocusWindow(), nullptr);
    struct DefaultOrder : CNewUIObj {
        bool Render() override { return true; }
        bool Update() override { return true; }
        bool UpdateMouseEvent() override { return true; }
        bool UpdateKeyEvent() override { return true; }
        float GetLayerDepth() override { return 0; }
    } plain;
    EXPECT_EQ(plain.GetKeyEventOrder(), 3.0f);
}

TEST_F(NewUIManagerTest, AWindowThatReleasesItselfInTheMousePassEndsItWithNoActiveWindow) {
    FakeWindow top("top", 9.0f), self("self", 5.0f), below("below", 1.0f);
    mng.AddUIObj(1, &top);
    mng.AddUIObj(2, &self);
    mng.AddUIObj(3, &below);
    self.mouseResult = false;
    self.during = [&] { mng.RemoveUIObj(&self); };
    EXPECT_TRUE(mng.UpdateMouseEvent());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"top mouse", "self mouse"}));
    EXPECT_EQ(mng.GetActiveMouseUIObj(), nullptr);

    // One that releases the window above it goes on from its own new place.
    mng.AddUIObj(2, &self);
    self.mouseResult = true;
    self.during = [&] { mng.RemoveUIObj(&top); };
    s_Log.clear();
    EXPECT_TRUE(mng.UpdateMouseEvent());
    EXPECT_EQ(s_Log, (std::vector<std::string>{"top mouse", "self mouse", "below mouse"}));
}

TEST_F(NewUIManagerTest, ReleasingOrRegisteringWindowsDuringAPassIsSafe) {
    auto* doomed = new FakeWindow("doomed", 2.0f, 1.0f);
    FakeWindow killer("killer", 1.0f, 5.0f), late("late", 3.0f, 0.5f);
    mng.AddUIObj(1, &killer);
    mng.AddUIObj(2, doomed);
    // Each pass in turn: the first window deletes the one after it (which unregisters, as every window
    // does when it is released) and registers another; the deleted one is never called.
    const std::vector<std::pair<const char*, std::function<bool()>>> passes = {
        {"update", [&] { return mng.Update(); }}, {"render", [&] { return mng.Render(); }},
        {"key", [&] { return mng.UpdateKeyEvent(); }}};
    for (const auto& [pass, run] : passes) {
        if (!doomed) {
            doomed = new FakeWindow("doomed", 2.0f, 1.0f);
            mng.AddUIObj(2, doomed);
        }
        mng.RemoveUIObj(&late);
        killer.during = [&] {
            mng.RemoveUIObj(doomed);
            delete doomed;
            doomed = nullptr;
            mng.AddUIObj(3, &late);
        };
        s_Log.clear();
        EXPECT_TRUE(run());
        for (const std::string& line : s_Log) EXPECT_EQ(line.find("doomed"), std::string::npos) << pass << ": " << line;
        EXPECT_EQ(s_Log.front(), std::string("killer ") + pass);
        EXPECT_TRUE(mng.IsRegistered(&late));
    }
    delete doomed;
}

TEST_F(NewUIManagerTest, AReleasedWindowIsNoLongerTheActiveMouseWindow) {
    FakeWindow w("w", 1.0f);
    mng.AddUIObj(1, &w);
    w.mouseResult = false;
    mng.UpdateMouseEvent();
    ASSERT_EQ(mng.GetActiveMouseUIObj(), &w);
    mng.RemoveUIObj(&w);
    EXPECT_EQ(mng.GetActiveMouseUIObj(), nullptr);
}

}  // namespace
