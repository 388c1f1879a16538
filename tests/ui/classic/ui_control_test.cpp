// The classic control base and the friend-system window manager stand-in: ids, the message queue, the
// mouse rules of Update, bringing a window to the front, the anchor and resize rules, modal windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/classic/classic_fixture.h"
#include "ui/classic/ui_button.h"

using namespace classic_test;

namespace {

class ProbeControl : public CUIControl {
public:
    int UpdateMouse() override {
        ++mouseCalls;
        return 7;
    }
    void UpdateExtra(int flag) override { extraFlags.push_back(flag); }
    int MessageHook() override {
        hooked.push_back(GetMessageId());
        return GetMessageId() == 50 ? 1 : 0;  // 50 is handled here; the rest reaches DefaultMessageProc
    }
    void DefaultMessageProc() override {
        defaulted.push_back(GetMessageId());
        CUIControl::DefaultMessageProc();
    }
    int mouseCalls = 0;
    std::vector<int> extraFlags, hooked, defaulted;
};

}  // namespace

TEST(ClassicControl, IdsStartAtOneAndAreNeverReused) {
    // A fresh process (every death test's child is one): the first control of a run.
    EXPECT_EXIT(
        {
            CUIButton first;
            std::_Exit(first.GetControlId() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    int last = 0;
    {
        ProbeControl a;
        ProbeControl b;
        EXPECT_EQ(b.GetControlId(), a.GetControlId() + 1);
        last = b.GetControlId();
    }
    ProbeControl after;  // made after the others died: still a new id
    EXPECT_EQ(after.GetControlId(), last + 1);
    EXPECT_EQ(after.GetParentId(), 0);
    EXPECT_EQ(after.GetState(), 0);
    EXPECT_EQ(after.GetWidth(), 100);
    EXPECT_EQ(after.GetHeight(), 100);
}

TEST(ClassicControl, QueueIsFirstInFirstOutAndHookedBeforeTheDefault) {
    ProbeControl c;
    c.FetchUIMessage();
    EXPECT_EQ(c.GetMessageId(), 0);  // an empty queue leaves the current message
    int data = 0;
    c.PostUIMessage(3, 30, &data);
    c.PostUIMessage(50, 0, nullptr);
    c.PostUIMessage(4, 40, nullptr);
    c.FetchUIMessage();
    EXPECT_EQ(c.GetMessageId(), 3);
    EXPECT_EQ(c.GetMessageParam(), 30);
    EXPECT_EQ(c.GetMessageData(), &data);
    c.FetchUIMessage();
    c.FetchUIMessage();
    EXPECT_EQ(c.GetMessageId(), 4);
    c.FetchUIMessage();
    EXPECT_EQ(c.GetMessageId(), 4);

    // Update(1) runs the messages and UpdateExtra, never the mouse.
    ClearInterfaceState();
    g_iMouseX = g_iMouseY = 10;
    c.PostUIMessage(50, 0, nullptr);
    c.SendUIMessageNow(5, 0, nullptr);
    EXPECT_EQ(c.hooked, (std::vector<int>{50, 5}));
    EXPECT_EQ(c.defaulted, (std::vector<int>{5}));
    EXPECT_EQ(c.extraFlags, (std::vector<int>{1}));
    EXPECT_EQ(c.mouseCalls, 0);
    EXPECT_EQ(g_iHoverControlId, 0);
    ClearInterfaceState();
}

TEST(ClassicControl, TheFirstControlUnderTheMouseClaimsItAndACaptureKeepsOthersOut) {
    ClearInterfaceState();
    ProbeControl first, second, away;
    first.SetPosition(0, 0);
    second.SetPosition(50, 50);  // overlaps first at (60, 60)
    away.SetPosition(400, 400);
    g_iMouseX = g_iMouseY = 60;
    EXPECT_EQ(first.Update(), 7);
    EXPECT_EQ(g_iHoverControlId, first.GetControlId());
    EXPECT_EQ(second.Update(), 0);
    EXPECT_EQ(second.mouseCalls, 0);
    EXPECT_EQ(away.Update(), 7);  // not under the mouse: always runs its mouse handling
    EXPECT_EQ(away.mouseCalls, 1);

    // The next tick, another control holds the capture: the others under the mouse stay out.
    g_iHoverControlId = 0;
    g_iCaptureControlId = second.GetControlId();
    EXPECT_EQ(first.Update(), 0);
    EXPECT_EQ(first.mouseCalls, 1);
    EXPECT_EQ(second.Update(), 7);
    EXPECT_EQ(g_iHoverControlId, second.GetControlId());
    // A control under the mouse in another state runs its handling unless the capture is elsewhere.
    g_iHoverControlId = first.GetControlId();
    second.SetState(UI_STATE_DRAG);
    g_iCaptureControlId = 0;
    EXPECT_EQ(second.Update(), 7);
    ClearInterfaceState();
}

TEST_F(ClassicTest, HoldingTheButtonOverANestedControlBringsItsOutermostWindowToTheFront) {
    CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
    const int outer = mgr->AddWindow(0, 100, 100, "outer");
    const int inner = mgr->AddWindow(0, 120, 120, "inner");
    const int other = mgr->AddWindow(0, 300, 300, "other");
    mgr->GetWindow(inner)->SetParentId(outer);
    EXPECT_EQ(mgr->GetTopWindowId(), other);
    ProbeControl c;
    c.SetParentId(inner);
    c.SetPosition(130, 130);
    g_iMouseX = g_iMouseY = 140;
    g_bMouseLeftHeld = true;
    c.Update();
    ASSERT_TRUE(mgr->HasUIMessage());
    mgr->Update();
    EXPECT_EQ(mgr->GetTopWindowId(), outer);
    CUIBaseWindow* w = mgr->GetWindow(outer);
    ASSERT_TRUE(w->HasUIMessage());
    w->FetchUIMessage();
    EXPECT_EQ(w->GetMessageId(), UI_MSG_WINDOW_ACTIVATED);

    // A control outside any window, or a press without the manager, posts nothing.
    ProbeControl loose;
    loose.SetPosition(130, 130);
    g_iHoverControlId = 0;
    loose.Update();
    EXPECT_FALSE(mgr->HasUIMessage());
}

TEST_F(ClassicTest, AnchorAndResizeRulesPlaceTheControlInItsWindowsClientArea) {
    CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
    const int id = mgr->AddWindow(0, 40, 60, "w");
    CUIBaseWindow* w = mgr->GetWindow(id);
    w->SetSize(200, 150);  // client area (45, 81) .. 190 x 124
    struct Case {
        int rule, ox, oy, x, y;
    } anchors[] = {{0, 10, 20, 55, 101}, {1, 20, 5, 215, 86}, {2, 3, 4, 48, 201}, {3, 20, 4, 215, 201}, {4, 1, 1, 7, 7}};
    for (const Case& c : anchors) {
        ProbeControl p;
        p.SetParentId(id);
        p.SetPosition(7, 7);
        p.SetAnchorRule(c.rule, c.ox, c.oy);
        p.SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
        EXPECT_EQ(p.GetX(), c.x) << "anchor rule " << c.rule;
        EXPECT_EQ(p.GetY(), c.y) << "anchor rule " << c.rule;
    }
    struct Size {
        int rule, wv, hv, w, h;
    } sizes[] = {{0, 0, 0, 100, 100}, {0, 30, 40, 30, 40}, {1, -10, 40, 180, 40}, {2, 30, -4, 30, 120},
                 {3, -10, -4, 180, 120}};
    for (const Size& s : sizes) {
        ProbeControl p;
        p.SetParentId(id);
        p.SetResizeRule(s.rule, s.wv, s.hv);
        p.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
        EXPECT_EQ(p.GetWidth(), s.w) << "resize rule " << s.rule;
        EXPECT_EQ(p.GetHeight(), s.h) << "resize rule " << s.rule;
    }
    // Without a parent, or with a parent that is gone, the rules do nothing.
    for (int parent : {0, 9999}) {
        ProbeControl p;
        p.SetParentId(parent);
        p.SetAnchorRule(0, 10, 10);
        p.SetResizeRule(3, 0, 0);
        p.SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
        p.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
        EXPECT_EQ(p.GetX(), 0);
        EXPECT_EQ(p.GetWidth(), 100);
    }
}

TEST_F(ClassicTest, WindowManagerKeepsOneModalWindowAndItsRenderedFlag) {
    VORN3B::CNewUIFriendWindow& host = FriendWindow();
    CUIWindowMgr* mgr = host.GetWindowMgr();
    EXPECT_TRUE(host.IsWindowMgrRendered());  // set at construction
    const int plain = mgr->AddWindow(0, -1, -1, "plain");
    EXPECT_EQ(mgr->GetWindow(plain)->GetX(), 0);
    EXPECT_EQ(mgr->GetWindow(plain)->GetY(), 332);
    const int input = mgr->AddWindow(4, 10, 10, "input");
    EXPECT_EQ(g_iModalWindowId, input);
    EXPECT_EQ(mgr->AddWindow(5, 10, 10, "question"), 0);  // one modal window at a time
    EXPECT_EQ(mgr->AddWindow(7, 10, 10, "letter"), 0);
    EXPECT_NE(mgr->AddWindow(6, 10, 10, "read"), 0);
    EXPECT_EQ(mgr->AddWindow(11, 10, 10, "none"), 0);
    host.UpdateMouseEvent();
    EXPECT_FALSE(host.IsWindowMgrRendered());
    host.Render();
    EXPECT_TRUE(host.IsWindowMgrRendered());
    mgr->RemoveWindow(input);
    EXPECT_EQ(g_iModalWindowId, 0);

    // Messages to windows: delivered by id, dropped for an unknown one; pages are found without being owned.
    host.SendUIMessageToWindow(plain, UI_MSG_BUTTON_CLICK, 4, nullptr);
    host.SendUIMessageToWindow(12345, UI_MSG_BUTTON_CLICK, 4, nullptr);
    CUIBaseWindow* w = host.GetUIWindow(plain);
    w->FetchUIMessage();
    EXPECT_EQ(w->GetMessageParam(), 4);
    CUIBaseWindow page;
    mgr->AddPageWindow(&page);
    EXPECT_TRUE(host.IsWindow(page.GetControlId()));
    EXPECT_EQ(host.GetUIWindow(page.GetControlId()), &page);
    mgr->RemovePageWindow(page.GetControlId());
    EXPECT_FALSE(host.IsWindow(page.GetControlId()));

    // A modal id left behind by a window removed elsewhere is cleared in the next update.
    g_iModalWindowId = 4242;
    mgr->Update();
    EXPECT_EQ(g_iModalWindowId, 0);
    // The friend system's login state reaches the framework through the host.
    EXPECT_EQ(host.GetFriendServerState(), 1);  // available after every reset
    mgr->SetServerConnected(0);
    EXPECT_EQ(host.GetFriendServerState(), 0);
    mgr->SetServerConnected(1);
    EXPECT_EQ(host.GetFriendServerState(), 1);

    // No host: the forwarders find nothing.
    VORN3B::CNewUIFriendWindow empty;
    EXPECT_EQ(empty.GetUIWindow(plain), nullptr);
    EXPECT_FALSE(empty.IsWindowMgrRendered());
    EXPECT_EQ(empty.GetFriendServerState(), 0);
    empty.PostWindowMessage(1, plain, nullptr);
}
