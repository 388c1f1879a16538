// An unbalanced binary search tree ordered by value, keeping equal values in insertion order: the
// open list of the path search.
#pragma once

template <typename K, typename V>
class CBTree {
public:
    struct Node {
        K key;
        V value;
        Node* left;
        Node* right;
        Node* parent;
    };

    CBTree() = default;
    CBTree(const CBTree&) = delete;
    CBTree& operator=(const CBTree&) = delete;
    virtual ~CBTree() { RemoveAll(); }

    virtual int GetCount() const { return m_iCount; }

    // A smaller value goes left, an equal or greater one right, so equals come out first in, first out.
    void Insert(K key, V value) {
        Node* node = new Node{key, value, nullptr, nullptr, nullptr};
        ++m_iCount;
        if (!m_pRoot) {
            m_pRoot = node;
            return;
        }
        Node* at = m_pRoot;
        for (;;) {
            Node*& next = value < at->value ? at->left : at->right;
            if (!next) {
                next = node;
                node->parent = at;
                return;
            }
            at = next;
        }
    }

    // The node of the lowest value (the earliest of equals); null when empty.
    Node* GetLowest() const {
        Node* at = m_pRoot;
        while (at && at->left) at = at->left;
        return at;
    }

    // Removes the node and returns the key it held.
    K RemoveNode(Node* node) {
        const K key = node->key;
        if (node->left && node->right) {
            // The rightmost node of the left subtree takes this node's place in the order.
            Node* last = node->left;
            while (last->right) last = last->right;
            const V value = last->value;
            node->key = RemoveNode(last);
            node->value = value;
            return key;
        }
        Node* child = node->left ? node->left : node->right;
        if (child) child->parent = node->parent;
        if (!node->parent)
            m_pRoot = child;
        else if (node->parent->left == node)
            node->parent->left = child;
        else
            node->parent->right = child;
        delete node;
        --m_iCount;
        return key;
    }

    void RemoveAll() {
        // Children before parents, without recursion: a degenerate tree is a long chain.
        Node* at = m_pRoot;
        while (at) {
            if (at->left) {
                at = at->left;
            } else if (at->right) {
                at = at->right;
            } else {
                Node* parent = at->parent;
                if (parent) (parent->left == at ? parent->left : parent->right) = nullptr;
                delete at;
                at = parent;
            }
        }
        m_pRoot = nullptr;
        m_iCount = 0;
    }

private:
    Node* m_pRoot = nullptr;
    int m_iCount = 0;
};
