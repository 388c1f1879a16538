// The auto-play helper engine: its owner and running state. Hunting comes with the helper windows,
// which are the only way to start it, so until then it never runs.
#include "helper/new_ui_helper.h"

#include "hero/upcalls.h"
#include "receive/upcalls.h"
#include "ui/windows/upcalls.h"

CNewUIHelper* g_pHelper = nullptr;

CNewUIHelper::CNewUIHelper(CHARACTER* owner) { SetOwner(owner); }

void CNewUIHelper::SetOwner(CHARACTER* owner) {
    m_pOwner = owner;
    m_iTargetIndex = -1;
}

void CNewUIHelper::Update() {}

// STAND-IN (auto-play helper settings): the setting to accept guild members' invitations is not
// built, so the helper never answers one.
bool CNewUIHelper::AcceptPartyRequest(int key) {
    (void)key;
    return false;
}

void HelperAcceptPartyRequest(int key) {
    if (g_pHelper) g_pHelper->AcceptPartyRequest(key);
}

void BindHelperToHero(CHARACTER* hero) {
    if (g_pHelper) g_pHelper->SetOwner(hero);
}

bool IsHelperAttackBlocked() { return !g_pHelper || g_pHelper->IsAttackBlocked(); }
bool IsHelperRunning() { return g_pHelper && g_pHelper->IsRunning(); }

