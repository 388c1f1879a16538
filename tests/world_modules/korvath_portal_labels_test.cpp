// The portal labels: each queued label is printed once, 370 units above its point, cut to 63 bytes;
// one whose screen point is off the top or left is dropped undrawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera.h"
#include "core/screen_size.h"
#include "support/gl_recorder.h"
#include "world_modules/korvath_portal_labels.h"
#include "fakes/app/world_modules_calls.h"

namespace {

using Printed = fakes::PrintedPortalLabel;
std::vector<Printed>& PrintedLabels() { return fakes::PrintedPortalLabels(); }

class PortalLabels : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedW = g_iWindowWidth;
        m_savedH = g_iWindowHeight;
        g_iWindowWidth = 640;
        g_iWindowHeight = 480;
        glrec::Install();
        for (float& v : g_vCameraPosition) v = 0.0f;
        for (float& v : g_vCameraAngle) v = 0.0f;
        g_vCameraPosition[2] = 3000.0f;
        SetupCamera3D(0, 0, 640, 480);
        EndCamera3D();
    }
    void TearDown() override {
        g_iWindowWidth = m_savedW;
        g_iWindowHeight = m_savedH;
        platform::LoadNullGlApi();
    }
    decltype(g_iWindowWidth) m_savedW{}, m_savedH{};
};

TEST_F(PortalLabels, EachLabelIsPrintedOnceAboveItsPointUnlessItLiesOffTheTopOrLeft) {
    const std::string longName(80, 'k');
    const struct {
        float position[3];
        const char* text;
    } labels[] = {{{0, 0, 0}, "Gate ."}, {{-60000, 0, 0}, "West"}, {{60000, 0, 0}, "East"}, {{600, 800, 5}, longName.c_str()}};
    std::vector<Printed> expected;
    for (const auto& l : labels) {
        KorvathWorld::QueuePortalLabel(l.text, l.position);
        const vec3_t above = {l.position[0], l.position[1], l.position[2] + 370.0f};
        int x = 0, y = 0;
        ProjectPosition(above, &x, &y);
        if (x >= 0 && y >= 0) expected.push_back({x, y, std::string(l.text).substr(0, 63)});
    }
    // One of the far labels falls off the left edge, the other past the right one, which still prints.
    ASSERT_EQ(expected.size(), 3u);
    int restingX = 0, restingY = 0;
    ProjectPosition(labels[3].position, &restingX, &restingY);
    // The lift moves it on the screen.
    EXPECT_TRUE(restingX != expected.back().x && restingY != expected.back().y);
    EXPECT_EQ(KorvathWorld::CountQueuedPortalLabels(), 4);

    glrec::Clear();
    KorvathWorld::RenderPortalLabels();
    ASSERT_EQ(PrintedLabels().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(PrintedLabels()[i].x, expected[i].x) << i;
        EXPECT_EQ(PrintedLabels()[i].y, expected[i].y) << i;
        EXPECT_EQ(PrintedLabels()[i].text, expected[i].text) << i;
    }
    ASSERT_FALSE(glrec::Calls().empty());
    EXPECT_EQ(glrec::Calls()[0].name, "Color3f");
    EXPECT_EQ(glrec::Calls()[0].args, (std::vector<double>{1, 1, 1}));
    // The queue is empty: the next frame prints nothing until the ticks queue again.
    EXPECT_EQ(KorvathWorld::CountQueuedPortalLabels(), 0);
    PrintedLabels().clear();
    KorvathWorld::RenderPortalLabels();
    EXPECT_TRUE(PrintedLabels().empty());
}

TEST_F(PortalLabels, LabelsWithoutTextStillLeaveTheQueue) {
    const float at[3] = {0, 0, 0};
    KorvathWorld::QueuePortalLabel("Gate .", at);
    KorvathWorld::QueuePortalLabel(nullptr, at);
    KorvathWorld::RenderPortalLabels();
    EXPECT_EQ(KorvathWorld::CountQueuedPortalLabels(), 0);
    // A label queued without text prints as an empty one.
    ASSERT_EQ(PrintedLabels().size(), 2u);
    EXPECT_EQ(PrintedLabels()[0].text, "Gate .");
    EXPECT_EQ(PrintedLabels()[1].text, "");
}

}  // namespace
