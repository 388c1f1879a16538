// What the login windows call above their folder, registered by the program.
#include "ui/login/login_hooks.h"

namespace {
LoginWinHooks s_Hooks = {};
}  // namespace

void RegisterLoginWinHooks(const LoginWinHooks& hooks) { s_Hooks = hooks; }

void AddLoginSystemLog(const char* text, int kind) {
    if (s_Hooks.addSystemLog) s_Hooks.addSystemLog(text, kind);
}

void KeepLoginForRelogin(const char* account, const char* password) {
    if (s_Hooks.keepLoginForRelogin) s_Hooks.keepLoginForRelogin(account, password);
}

const char* GetSavedLoginAccount() {
    const char* account = s_Hooks.savedAccount ? s_Hooks.savedAccount() : nullptr;
    return account ? account : "";
}
