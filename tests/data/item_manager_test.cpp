// The item manager's own records: freed at the last delete, and once a second when a holder let their
// count fall to zero; a copy held by value is never freed.
#include <gtest/gtest.h>

#include "data/item_record.h"
#include "platform/clock.h"

namespace {

class ItemManager : public ::testing::Test {
protected:
    void SetUp() override { platform::UseManualClock(50000); }
    void TearDown() override { platform::ResetClockHooks(); }
    CNewUIItemMng* m = CNewUIItemMng::GetInstance();
};

TEST_F(ItemManager, TheCollectionFreesRecordsLeftAtZeroOnceASecond) {
    const int before = m->GetLiveItemCount();
    ITEM proto{};
    proto.type = 3;
    ITEM* kept = m->CloneItem(&proto);
    ITEM* dropped = m->CloneItem(&proto);
    ASSERT_EQ(m->GetLiveItemCount(), before + 2);
    m->Update();  // the interval starts here (or a pass runs and it starts again)
    dropped->refCount = 0;
    platform::ManualClockAdvance(1000);
    m->Update();
    EXPECT_EQ(m->GetLiveItemCount(), before + 2);  // not more than a second yet
    platform::ManualClockAdvance(1);
    m->Update();
    EXPECT_EQ(m->GetLiveItemCount(), before + 1);
    EXPECT_EQ(kept->refCount, 1u);
    m->DeleteItem(kept);
    EXPECT_EQ(m->GetLiveItemCount(), before);
}

TEST_F(ItemManager, DeletingACopyHeldByValueOnlyCountsItDown) {
    const int before = m->GetLiveItemCount();
    ITEM proto{};
    proto.type = 3;
    ITEM* made = m->CloneItem(&proto);
    ITEM copy = *made;
    copy.refCount = 1;
    m->DeleteItem(&copy);
    EXPECT_EQ(copy.refCount, 0u);
    EXPECT_EQ(m->GetLiveItemCount(), before + 1);
    m->DeleteItem(made);
    EXPECT_EQ(m->GetLiveItemCount(), before);
}

}  // namespace
