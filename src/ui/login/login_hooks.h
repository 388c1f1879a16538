// What the login windows call above their folder (the system log window, the reconnection keeper),
// registered by the program; unregistered, the calls do nothing.
#pragma once

struct LoginWinHooks {
    // A line of the given kind in the system log window.
    void (*addSystemLog)(const char* text, int kind);
    // The account and the whole password for a later automatic re-login, kept in memory only.
    void (*keepLoginForRelogin)(const char* account, const char* password);
    // The account remembered in the settings, or null.
    const char* (*savedAccount)();
};

void RegisterLoginWinHooks(const LoginWinHooks& hooks);
void AddLoginSystemLog(const char* text, int kind);
void KeepLoginForRelogin(const char* account, const char* password);
// Never null.
const char* GetSavedLoginAccount();
