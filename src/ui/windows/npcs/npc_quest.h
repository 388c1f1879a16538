// The NPC quest window (interface 5): the class-change quest's NPC, title and dialogue with its answers,
// and while the quest runs what it asks for, with the items drawn as models and the accept button.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

// One required item's model as the window draws it: its slot's top left, the type and the level word.
struct QuestItemModelRow {
    int x, y, type;
    uint32_t levelWord;
};

class CNewUINPCQuest : public VORN3B::CNewUIEmptyWindow, public VORN3B::INewUI3DRenderObj {
public:
    int GetInterfaceId() const override { return 5; }
    float GetLayerDepth() override { return 3.1f; }
    ~CNewUINPCQuest() override { Release(); }

    bool Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    void Render3D() override;
    // The models Render3D draws: one per applying item entry of a running quest, in list order.
    std::vector<QuestItemModelRow> GetItemModelRows() const;
    bool IsVisible() override { return CNewUIObj::IsVisible(); }

    // The top of the first answer row: below the dialogue lines in state 1, else a fixed place.
    int AnswerTop() const;
    // The first dialogue line's top.
    int LineTop() const;
    // Draws the requirement lines of state 1; whether all are met.
    bool RenderRequirements();
    VORN3B::CNewUIButton& GetAcceptButton() { return m_AcceptButton; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

private:
    bool UpdateButtons();
    void ProcessAnswerClick();
    void RenderTexts();
    // The title and text of quest 2 stand in for the current quest's while a hero of the later
    // classes talks to NPC 229.
    bool ShowsSecondQuestNpc() const;

    VORN3B::CWindowModelPlace m_ModelPlace;
    VORN3B::CNewUIButton m_AcceptButton, m_CloseButton;
    VORN3B::CWindowImageSet m_Images;
};

// C1 A2 [current quest][1], encrypted.
void SendRequestQuestAccept();
