// Context creation and release and the size-dependent fonts.
#include "app/gl_setup.h"

#include <string>

#include "app/settings.h"
#include "assets/scene_textures.h"
#include "assets/upcalls.h"
#include "ui/windows/upcalls.h"
#include "core/error_report.h"
#include "core/input.h"
#include "core/registry_key.h"
#include "data/text_table.h"
#include "helper/new_ui_macro.h"
#include "hero/chat/chat_input.h"
#include "platform/fonts.h"
#include "platform/gl_context.h"
#include "platform/message_box.h"
#include "ui/framework/upcalls.h"
#include "platform/window.h"
#include "ui/classic/chat_input_box.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/change_resolution_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/guild_make_window.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/social/party_info_window.h"

// Brings the window's drawing context up and down, and keeps the fonts and everything measured
// from them in step with the window size. CreateGLContext fills g_hDC and then g_hRC;
// ReleaseGLContext clears both. SaveResolution, for a chosen resolution, and
// ApplyResolutionChange, for the full-screen toggle, follow one path: pick a width and height,
// store them with SetWindowSize and resize the window, then call RebuildForSize.
// g_bBorderlessFullScreen and g_iPrevResolution are the state the two share.
void* g_hDC = nullptr;
void* g_hRC = nullptr;

namespace {

// Logs before releasing, so the first failure is on record ahead of anything ReleaseGLContext may
// report itself. With g_hRC still null the release only clears g_hDC.
void FailContext(const char* logFormat, const char* caption, int code) {
    g_ErrorReport.Write(logFormat, code);
    ReleaseGLContext();
    platform::ShowMessageBox(g_TextTable.GetText(4), caption, platform::MB_OK | platform::MB_ICONWARNING);
}

// Everything whose size follows the window; the full-screen toggle loads the font textures again too.
void RebuildForSize(bool reloadFontTextures) {
    // g_iWindowWidth must already hold the new width here, because the font base size is derived
    // from it. Callers therefore set the size before they call this.
    CreateClientFonts();
    // The shared boxes take the fonts again, at their new size, before the chat input is cleared,
    // which measures their text.
    if (g_pUITextInputBox) g_pUITextInputBox->SetFont(g_hFontNormal);
    if (g_pUIPasswordInputBox) g_pUIPasswordInputBox->SetFont(g_hFontNormal);
    if (g_pMercenaryInputBox) g_pMercenaryInputBox->SetFont(g_hFontNormal);
    if (reloadFontTextures) OpenFontTextures();
    ClearChatInput(true);
    CInput::GetInstance().SetScreenSize(static_cast<int>(g_iWindowWidth), static_cast<int>(g_iWindowHeight));
    CUIRenderText::GetInstance()->Recreate(g_hDC);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The windows fetched from the UI system are skipped when they are null, so a size change does
    // not depend on these having been created.
    if (CNewUIChatInputBox* chat = ui->GetNewUIChatInputBox()) chat->ResetTextBoxSizes();
    if (CNewUIMacro* macro = ui->GetNewUIMacro()) macro->ResetInputSizes();
    if (CNewUIMacroSub* macroSub = ui->GetNewUIMacroSub()) macroSub->ResetInputSizes();
    if (CNewUIGuildMakeWindow* guild = ui->GetNewUIGuildMakeWindow()) guild->ResizeNameBox();
    GetNewUIMyShopInventory()->ResetTitleBoxSize();
    if (CNewUIPartyInfoWindow* party = ui->GetNewUIPartyInfoWindow()) party->ResizePasswordBox();
    if (g_pUITextInputBox) g_pUITextInputBox->SetSize(200, 20);
}

}  // namespace

// Each failure goes through FailContext, so a caller that gets false finds both globals null and
// the user already told.
bool CreateGLContext() {
    g_hDC = platform::NativeMainWindow();
    if (!g_hDC) {
        FailContext("OpenGL Get DC Error - ErrorCode : %d\r\n", "OpenGL Get DC Error.", 0);
        return false;
    }
    std::string error;
    platform::GlContextFailure failure = platform::kGlNoFailure;
    if (!platform::CreateGlContext(&error, &failure)) {
        if (failure == platform::kGlMakeCurrentFailed)
            FailContext("OpenGL Make Current Error - ErrorCode : %d\r\n", "OpenGL Make Current Error.", 0);
        else
            FailContext("OpenGL Create Context Error - ErrorCode : %d\r\n", "OpenGL Create Context Error.", 0);
        return false;
    }
    g_hRC = platform::NativeGlContext();
    platform::PrefaultHeapForUploads();
    // Reached only with a working context, so the failure paths above return without having shown
    // the window.
    platform::ShowMainWindow();
    return true;
}

// Can be called at any stage and repeatedly: g_hRC guards the destruction, and both globals are
// null afterwards.
void ReleaseGLContext() {
    if (g_hRC) {
        // The context is let go of before it is destroyed. A failure to do so is reported but does
        // not stop the destruction.
        if (!platform::MakeGlContextCurrent(false)) {
            g_ErrorReport.Write("GL - Release Of DC And RC Failed\r\n");
            platform::ShowMessageBox("Release Of DC And RC Failed.", "Error", platform::MB_OK | platform::MB_ICONINFORMATION);
        }
        platform::DestroyGlContext();
        g_hRC = nullptr;
    }
    g_hDC = nullptr;
}

// Goes through the addresses of the globals so that each one ends up null. A second call then
// finds nothing to delete, and CreateClientFonts makes new fonts.
void DeleteClientFonts() {
    platform::Font** fonts[4] = {&g_hFontNormal, &g_hFontBold, &g_hFontLarge, &g_hFontFixed};
    for (platform::Font** f : fonts) {
        if (*f) platform::DeleteFont(*f);
        *f = nullptr;
    }
}

namespace {
// Text boxes, tabs and windows keep the font they were given: a new window size goes into the fonts
// already made, so none of them is left holding a deleted one.
void MakeOrResizeFont(platform::Font** font, int pixelHeight, bool bold) {
    // If the resize fails, the existing handle is still kept, since a new font is made only for a
    // null one.
    if (*font && platform::SetFontPixelHeight(*font, pixelHeight)) return;
    if (!*font) *font = platform::CreateFont("Gulim", pixelHeight, bold);
}
}  // namespace

void CreateClientFonts() {
    // With a base of 13 the normal and bold fonts are 12 pixels high and the large one 24. The
    // fixed font is 12 at any window size.
    g_iFontBaseSize = FontBaseSizeForWidth(g_iWindowWidth);
    const int base = g_iFontBaseSize;
    MakeOrResizeFont(&g_hFontNormal, base - 1, false);
    MakeOrResizeFont(&g_hFontBold, base - 1, true);
    MakeOrResizeFont(&g_hFontLarge, (base - 1) * 2, true);
    MakeOrResizeFont(&g_hFontFixed, 12, false);
}

void SaveResolution(int index) {
    // While the borderless window is up, a chosen resolution is neither applied nor stored.
    if (g_bBorderlessFullScreen) return;
    unsigned w = 0, h = 0;
    ResolutionSize(index, &w, &h);
    // A size the screen cannot hold asks whether to keep it; the box opens over the new size.
    int sw = 0, sh = 0;
    platform::GetScreenSize(&sw, &sh);
    // One side too large is enough: 1600 by 1200 on a 1920 by 1080 screen qualifies by its height.
    // With a message box already open the question is not asked.
    const bool tooLarge = VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty() &&
                          (w > static_cast<unsigned>(sw) || h > static_cast<unsigned>(sh));
    // Has to come before g_iResolution is overwritten, or the index to go back to would be lost.
    if (tooLarge) g_iPrevResolution = g_iResolution;
    g_iResolution = index;
    SetWindowSize(w, h);
    platform::SetMainWindowClientSize(static_cast<int>(w), static_cast<int>(h));
    RebuildForSize(false);
    // The index is written before the question is put, so the registry already holds the new size
    // while the box is open.
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    key.WriteDword("Resolution", static_cast<uint32_t>(index));
    if (tooLarge) CChangeResolutionMsgBoxLayout().Build();
}

void ApplyResolutionChange() {
    unsigned w = 0, h = 0;
    // The flag still describes the mode being left: true goes back to a window of the remembered
    // size, false goes to the whole screen. It is flipped only at the end.
    if (g_bBorderlessFullScreen) {
        ResolutionSize(g_iPrevResolution, &w, &h);
        platform::SetMainWindowBorderless(false);
        platform::SetMainWindowClientSize(static_cast<int>(w), static_cast<int>(h));
    } else {
        int sw = 0, sh = 0;
        platform::GetScreenSize(&sw, &sh);
        w = static_cast<unsigned>(sw);
        h = static_cast<unsigned>(sh);
        platform::SetMainWindowBorderless(true);
        // Remembers the windowed index for the way back. The toggle changes neither g_iResolution
        // nor the registry.
        g_iPrevResolution = g_iResolution;
    }
    SetWindowSize(w, h);
    RebuildForSize(true);
    g_bBorderlessFullScreen = !g_bBorderlessFullScreen;
}

void CreateTextRenderer() { CUIRenderText::GetInstance()->Create(g_hDC); }
