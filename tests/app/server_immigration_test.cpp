// The server-move answer's boxes: result 0 the notice of text 401, 1 the literal notice, others nothing.
#include <gtest/gtest.h>

#include "data/text_table.h"
#include "net/game_dispatcher.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/framework_fixture.h"

using namespace VORN3B;

namespace {

class ServerImmigrationTest : public framework_test::FrameworkTest {};

TEST_F(ServerImmigrationTest, EachResultOpensItsNoticeOrNothing) {
    g_TextTable.RemoveText(401);  // a table loaded earlier in the process keeps its own text otherwise
    g_TextTable.AddText(401, "Move failed.");
    const struct {
        uint8_t result;
        const char* line;
    } cases[] = {{0, "Move failed."}, {1, "ReceiveServerImmigration"}, {2, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        Boxes()->DeleteAllMsgBoxes();
        const uint8_t frame[] = {0xC1, 0x04, 0x99, c.result};
        EXPECT_TRUE(DispatchGamePacket(0x99, frame, sizeof(frame), false));
        auto* box = dynamic_cast<CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        if (!c.line) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OK);
        ASSERT_EQ(box->GetLines().size(), 1u);
        EXPECT_EQ(box->GetLines()[0]->text, c.line);
    }
    Boxes()->DeleteAllMsgBoxes();
    g_TextTable.RemoveText(401);
}

}  // namespace
