// The shell's doubly linked list of object pointers; it owns its nodes, never the objects.
#include "core/pointer_list.h"

// A position counts as readable only while it is one of this list's live nodes, so a stale
// position (its node already removed) ends a walk instead of touching freed memory.
bool CPointerList::IsMember(POSITION pos) const {
    if (!pos) return false;
    for (PointerListNode* n = m_pHead; n; n = n->next)
        if (n == pos) return true;
    return false;
}

void CPointerList::RemoveAll() {
    PointerListNode* n = m_pHead;
    while (n) {
        PointerListNode* next = n->next;
        delete n;
        n = next;
    }
    m_pHead = m_pTail = nullptr;
    m_iCount = 0;
}

void CPointerList::FreeNode(PointerListNode* node) {
    delete node;
    if (--m_iCount <= 0) {
        // every node is gone: leave the list as a new one
        m_pHead = m_pTail = nullptr;
        m_iCount = 0;
    }
}

POSITION CPointerList::AddHead(void* data) {
    PointerListNode* node = new PointerListNode{m_pHead, nullptr, data};
    ++m_iCount;
    if (m_pHead)
        m_pHead->prev = node;
    else
        m_pTail = node;
    m_pHead = node;
    return node;
}

POSITION CPointerList::AddTail(void* data) {
    PointerListNode* node = new PointerListNode{nullptr, m_pTail, data};
    ++m_iCount;
    if (m_pTail)
        m_pTail->next = node;
    else
        m_pHead = node;
    m_pTail = node;
    return node;
}

void* CPointerList::PopHead() {
    PointerListNode* node = m_pHead;
    if (!node) return nullptr;
    void* data = node->data;
    m_pHead = node->next;
    if (m_pHead)
        m_pHead->prev = nullptr;
    else
        m_pTail = nullptr;
    FreeNode(node);
    return data;
}

void* CPointerList::GetNext(POSITION& pos) const {
    if (!IsMember(pos)) return nullptr;
    void* data = pos->data;
    pos = pos->next;
    return data;
}

void* CPointerList::GetPrev(POSITION& pos) const {
    if (!IsMember(pos)) return nullptr;
    void* data = pos->data;
    pos = pos->prev;
    return data;
}

bool CPointerList::RemoveAt(POSITION pos) {
    if (!IsMember(pos)) return false;
    if (pos == m_pHead)
        m_pHead = pos->next;
    else
        pos->prev->next = pos->next;
    if (pos == m_pTail)
        m_pTail = pos->prev;
    else
        pos->next->prev = pos->prev;
    FreeNode(pos);
    return true;
}

POSITION CPointerList::Find(void* data, POSITION after) const {
    PointerListNode* n = m_pHead;
    if (after) {
        if (!IsMember(after)) return nullptr;
        n = after->next;
    }
    for (; n; n = n->next)
        if (n->data == data) return n;
    return nullptr;
}
