// The item hot-key window (least form: the lock that keeps it from taking shortcut keys).
#pragma once

class CNewUIHotKey {
public:
    // Set while the system menu's log-out or server change is under way; cleared by the session reset.
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }

private:
    bool m_bLocked = false;
};

CNewUIHotKey* GetNewUIHotKey();
