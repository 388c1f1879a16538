// The shell's doubly linked list of object pointers; it owns its nodes, never the objects.
#pragma once

struct PointerListNode {
    PointerListNode* next;
    PointerListNode* prev;
    void* data;
};
typedef PointerListNode* POSITION;

// A position handed out by the list stays valid until its node is removed; removing a node the walk
// has not reached yet is safe, because walks read the next link from the live node they stand on.
class CPointerList {
public:
    CPointerList() = default;
    ~CPointerList() { RemoveAll(); }
    CPointerList(const CPointerList&) = delete;
    CPointerList& operator=(const CPointerList&) = delete;

    void RemoveAll();
    POSITION GetHead() const { return m_pHead; }
    POSITION GetTail() const { return m_pTail; }
    void* GetHeadData() const { return m_pHead ? m_pHead->data : nullptr; }
    int GetCount() const { return m_iCount; }
    POSITION AddHead(void* data);
    POSITION AddTail(void* data);
    void* PopHead();
    void* GetNext(POSITION& pos) const;
    void* GetPrev(POSITION& pos) const;
    bool RemoveAt(POSITION pos);
    POSITION Find(void* data, POSITION after = nullptr) const;

private:
    bool IsMember(POSITION pos) const;
    void FreeNode(PointerListNode* node);

    PointerListNode* m_pHead = nullptr;
    PointerListNode* m_pTail = nullptr;
    int m_iCount = 0;
};
