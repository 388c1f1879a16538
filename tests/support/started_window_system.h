// Test helper: the window system as the client's start-up leaves it (Create, then the game scene's
// windows), released as at exit when the helper goes.
#pragma once

#include "support/test_files.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

namespace test_support {

class StartedWindowSystem {
public:
    StartedWindowSystem() = default;
    StartedWindowSystem(const StartedWindowSystem&) = delete;
    StartedWindowSystem& operator=(const StartedWindowSystem&) = delete;
    ~StartedWindowSystem() { Stop(); }

    // Create loads the message boxes' pictures from the run folder; the test's folder is kept.
    bool Start() {
        WorkingFolder run;
        if (!run.Enter(VASK_BINARY_DIR "/run")) return false;
        m_bStarted = true;
        CNewUISystem* ui = CNewUISystem::GetInstance();
        if (!ui->Create() || !ui->CreateMainSceneWindows()) return false;
        // As after a join without opened expansion pages: the bag is its base page.
        ui->GetNewUIMyInventory()->SetExpansionPageCount(0);
        return true;
    }
    void Stop() {
        if (m_bStarted) CNewUISystem::GetInstance()->Release();
        m_bStarted = false;
    }

private:
    bool m_bStarted = false;
};

}  // namespace test_support
