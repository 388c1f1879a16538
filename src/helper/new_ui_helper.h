// The auto-play helper engine bound to the hero (least form: owner, running flag and tick gate).
#pragma once
#include <cstdint>

struct CHARACTER;

class CNewUIHelper {
public:
    explicit CNewUIHelper(CHARACTER* owner);
    virtual ~CNewUIHelper() = default;
    // Binds the helper to the record and forgets its targets.
    void SetOwner(CHARACTER* owner);
    CHARACTER* GetOwner() const { return m_pOwner; }
    bool IsRunning() const { return m_bRunning != 0; }
    // True when the helper does not drive the hero (least form: it waits whenever it does not run).
    bool IsAttackBlocked() const { return !IsRunning(); }
    // Its tick; nothing while it does not run.
    void Update();
    // Answers a party invitation itself; true when it did.
    bool AcceptPartyRequest(int key);

    uint8_t m_bRunning = 0;  // read by the reconnection manager when the connection drops

private:
    CHARACTER* m_pOwner = nullptr;
    int m_iTargetIndex = -1;
};

extern CNewUIHelper* g_pHelper;

// Binds the helper, when there is one, to the hero after the view was rebuilt.
void BindHelperToHero(CHARACTER* hero);
