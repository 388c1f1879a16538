// The pointer list: linking, finding, and removal during a walk without following a freed node.
#include <gtest/gtest.h>

#include <vector>

#include "core/pointer_list.h"

static std::vector<int*> Walk(const CPointerList& list) {
    std::vector<int*> out;
    for (POSITION p = list.GetHead(); p;) out.push_back(static_cast<int*>(list.GetNext(p)));
    return out;
}

static void ExpectLinksConsistent(const CPointerList& list) {
    int n = 0;
    PointerListNode* prev = nullptr;
    for (POSITION p = list.GetHead(); p; p = p->next, ++n) {
        EXPECT_EQ(p->prev, prev);
        prev = p;
    }
    EXPECT_EQ(list.GetTail(), prev);
    EXPECT_EQ(list.GetCount(), n);
}

TEST(PointerList, EmptyAndSingleNode) {
    CPointerList list;
    EXPECT_EQ(list.PopHead(), nullptr);
    EXPECT_EQ(list.GetHeadData(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    int a = 1;
    POSITION p = list.AddTail(&a);
    EXPECT_EQ(list.GetHead(), p);
    EXPECT_EQ(list.GetTail(), p);
    EXPECT_TRUE(list.RemoveAt(p));
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.RemoveAt(p));  // stale position: refused, nothing touched
    EXPECT_FALSE(list.RemoveAt(nullptr));
}

TEST(PointerList, OrderFindAndPop) {
    CPointerList list;
    int a = 1, b = 2, c = 3;
    list.AddTail(&b);
    list.AddHead(&a);
    list.AddTail(&c);
    POSITION secondA = list.AddTail(&a);
    EXPECT_EQ(Walk(list), (std::vector<int*>{&a, &b, &c, &a}));
    ExpectLinksConsistent(list);

    std::vector<int*> back;
    for (POSITION p = list.GetTail(); p;) back.push_back(static_cast<int*>(list.GetPrev(p)));
    EXPECT_EQ(back, (std::vector<int*>{&a, &c, &b, &a}));

    POSITION first = list.Find(&a);
    EXPECT_EQ(first, list.GetHead());
    EXPECT_EQ(list.Find(&a, first), secondA);
    EXPECT_EQ(list.Find(&a, secondA), nullptr);
    int other = 9;
    EXPECT_EQ(list.Find(&other), nullptr);

    EXPECT_TRUE(list.RemoveAt(list.GetHead()));
    EXPECT_EQ(list.GetHeadData(), &b);
    EXPECT_EQ(list.GetHead()->prev, nullptr);
    EXPECT_EQ(list.PopHead(), &b);
    ExpectLinksConsistent(list);
    EXPECT_EQ(Walk(list), (std::vector<int*>{&c, &a}));
}

TEST(PointerList, RemovalWhileIterating) {
    int v[6] = {0, 1, 2, 3, 4, 5};
    // Removing the item just handed out (the usual pattern) keeps the walk going.
    {
        CPointerList list;
        for (int& x : v) list.AddTail(&x);
        std::vector<int> seen;
        for (POSITION p = list.GetHead(); p;) {
            POSITION here = p;
            int* item = static_cast<int*>(list.GetNext(p));
            seen.push_back(*item);
            if (*item % 2 == 0) {
                EXPECT_TRUE(list.RemoveAt(here));
            }
        }
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(Walk(list), (std::vector<int*>{&v[1], &v[3], &v[5]}));
        ExpectLinksConsistent(list);
        // Adding during a walk: a node added at the tail is reached, one at the head is not.
        int extra = 7, front = 8;
        std::vector<int> seen2;
        for (POSITION p = list.GetHead(); p;) {
            int* item = static_cast<int*>(list.GetNext(p));
            seen2.push_back(*item);
            if (item == &v[1]) {
                list.AddTail(&extra);
                list.AddHead(&front);
            }
        }
        EXPECT_EQ(seen2, (std::vector<int>{1, 3, 5, 7}));
        ExpectLinksConsistent(list);
    }
    // Removing the node the position already points at ends the walk instead of following freed memory.
    {
        CPointerList list;
        for (int& x : v) list.AddTail(&x);
        std::vector<int> seen;
        for (POSITION p = list.GetHead(); p;) {
            int* item = static_cast<int*>(list.GetNext(p));
            if (!item) break;
            seen.push_back(*item);
            if (*item == 2) {
                EXPECT_TRUE(list.RemoveAt(p));  // p is the node of 3
            }
        }
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(list.GetCount(), 5);
        ExpectLinksConsistent(list);
    }
    // Removing every node one by one leaves a list like a new one, and it is usable again.
    {
        CPointerList list;
        std::vector<POSITION> pos;
        for (int& x : v) pos.push_back(list.AddTail(&x));
        for (int i : {3, 0, 5, 1, 4, 2}) EXPECT_TRUE(list.RemoveAt(pos[i]));
        EXPECT_EQ(list.GetHead(), nullptr);
        EXPECT_EQ(list.GetTail(), nullptr);
        EXPECT_EQ(list.GetCount(), 0);
        list.AddHead(&v[0]);
        EXPECT_EQ(Walk(list), (std::vector<int*>{&v[0]}));
    }
}
