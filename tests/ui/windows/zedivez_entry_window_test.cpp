// The Zedivez entry window and the entrance device it keeps: the enter button starts the device's run only
// while entry is allowed, and one enter request goes out a run.
#include <gtest/gtest.h>

#include <vector>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "net/request_wire.h"
#include "ui/windows/zedivez2nd_enter_npc.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ZedivezEntryWindow, TheButtonStartsTheDeviceAndEachRunSendsOneEnterRequest) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(157));
    BmdAction actions[2] = {};
    BmdModel& model = g_ModelTable[1077];
    model.Actions = actions;
    model.ActionCount = 2;
    OBJECT device;
    device.Type = 1077;

    CNewUIZedivez2ndEnterNpc window;
    window.ConfirmEntry();  // no device yet
    window.SetNpcObject(&device);
    window.ConfirmEntry();  // entry not allowed
    EXPECT_EQ(device.CurrentAction, 0);
    EXPECT_FALSE(window.IsNpcAnimating());
    window.m_byEntryAllowed = 1;
    window.ConfirmEntry();
    EXPECT_EQ(device.CurrentAction, 1);
    EXPECT_TRUE(window.IsNpcAnimating());

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(window.SendEnterRequest());
        EXPECT_FALSE(window.SendEnterRequest());
        EXPECT_FALSE(window.SendEnterRequest());
        EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 0x04, 0xD1, 0x01}));
        EXPECT_TRUE(wire.Quiet());
        window.EndEntranceRun();
        EXPECT_FALSE(window.IsNpcAnimating());
    }
    model.Actions = nullptr;
    model.ActionCount = 0;
}

}  // namespace
