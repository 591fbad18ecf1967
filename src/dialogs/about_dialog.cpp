#include <windows.h>

#include <optional>
#include <string>

#include "controls/title_block_window.h"
#include "dialogs/about_design.h"
#include "dialogs/dialogs.h"
#include "platform/text.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/door.h"
#include "platform/win32/file_system.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/startup_marks.h"
#include "platform/win32/system_library.h"
#include "platform/win32/system_win32.h"
#include "ui/designed_window.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"

namespace tolvaro::dialogs {
namespace {

using namespace about;

using ui::MouseButton;
using ui::MouseEvent;

// The system's words for why, or the number when it has none.
std::wstring Reason(DWORD error) {
    const std::wstring words = win32::SystemErrorText(error);
    return words.empty() ? L"error " + std::to_wstring(error) : words;
}

// The build date read in the order of the user's short dates, written in the
// user's long format; nothing when the text is no date there. The locale's
// own calls: reading it through OLE automation would load that, and COM, for
// one date.
std::optional<std::wstring> LongBuildDate() {
    wchar_t pattern[80] = L"";
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, pattern, 80) <= 0) return std::nullopt;
    const std::optional<BuildDay> date = ReadShortDate(kBuildDateText, pattern);
    if (!date) return std::nullopt;
    SYSTEMTIME day{};
    day.wYear = static_cast<WORD>(date->year);
    day.wMonth = static_cast<WORD>(date->month);
    day.wDay = static_cast<WORD>(date->day);
    wchar_t formatted[128] = L"";
    if (!::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &day, nullptr, formatted, 128, nullptr))
        return std::nullopt;
    return formatted;
}

class AboutDialog final : public ui::DesignedWindow {
public:
    AboutDialog() : DesignedWindow(AboutDesign()), texts_(ComposeAboutTexts(Product())) {}

private:
    const ProductIdentity& Product() const { return win32::CurrentProduct(); }

    std::wstring CreationCaption() override { return texts_.caption; }

    void OnLoad() override {
        ShowControl(kIdTermsPanel, false);
        ShowControl(kIdInfoPanel, true);
        const double titleHeight = ControlPlace(kIdTitleArea).height;
        MoveControl(kIdInfoPanel, 0, titleHeight);
        MoveControl(kIdTermsPanel, 0, titleHeight);
        TOLVARO_MARK(L"panels");
        // The composed texts are the labels' own from their creation (CreationText).
        LayOutTitleBlock(titleHeight);
    }

    // The texts the load composes from the product's identity, which stays
    // as it is while the program runs, given to the labels as they are made:
    // each is measured once, with its text. A text that is no date leaves
    // the date label as designed.
    std::wstring CreationText(const ui::ControlDesign& control) override {
        switch (control.id) {
            case kIdBuildDate:
                if (const auto date = LongBuildDate()) return BuildDateLine(*date);
                break;
            case kIdComments: return texts_.comments;
            case kIdVersion: return texts_.version;
            case kIdName: return texts_.title;
            case kIdDescription: return texts_.description;
            case kIdCopyTrade: return texts_.copyTrade;
            case kIdDevCode: return texts_.devCode;
            case kIdCompany: return texts_.company;
            case kIdProduct: return texts_.product;
            case kIdProgramPath: return texts_.programPath;
        }
        return DesignedWindow::CreationText(control);
    }

    // The account picture's place follows the frame, whose width is not in twips.
    void OnDpiApplied() override { LayOutTitleBlock(ControlPlace(kIdTitleArea).height); }

    void LayOutTitleBlock(double titleAreaHeight) {
        const double outerWidth = OuterWidthTwips();
        controls::PlaceTitleBlock(
            *this, {kIdProductPicture, kIdAccount, kIdName, kIdDescription}, [&](const controls::TitleBlockSizes& sizes) {
                // The account picture 300 from the outer window's right edge, borders and all.
                return controls::LayOutTitleBlock(titleAreaHeight, sizes.picture.width, sizes.picture.height,
                                                  outerWidth - (sizes.right.width + 300), sizes.right.height,
                                                  sizes.titleHeight);
            });
    }

    void OnClick(int id) override {
        switch (id) {
            case kIdTermsButton:
                ShowControl(kIdTermsPanel, true);
                ShowControl(kIdInfoPanel, false);
                return;
            case kIdInfoButton:
                ShowControl(kIdTermsPanel, false);
                ShowControl(kIdInfoPanel, true);
                return;
            case kIdAccount: ui::Tell(hwnd(), ui::BoxKind::Information, AdministratorText(win32::IsAdministrator())); return;
            case kIdUpdaterButton: DeleteUpdater(); return;
            case kIdServerDefault:
            case kIdServerMirror:
                SetUpdaterDownloadUrl(ServerAddress(id));
                ui::Tell(hwnd(), ui::BoxKind::Confirmation, ServerChosenMessage(id));
                return;
            case kIdProgramPath: OpenProgramFolder(); return;
        }
    }

    void OnMouse(int id, MouseEvent event, MouseButton button, POINT screen) override {
        switch (id) {
            case kIdAccount:
                // Asked anew each time: the rights can change while the dialog is open.
                if (event == MouseEvent::Move) SetTooltip(kIdAccount, AdministratorText(win32::IsAdministrator()));
                return;
            case kIdProductPicture:
                if (event == MouseEvent::Down) {
                    SetCaption(texts_.caption);
                    if (button == MouseButton::Right) ShowCredits();
                } else if (event == MouseEvent::Up && button == MouseButton::Left) {
                    SetCaption(kHiddenDialogHint);
                }
                return;
            case kIdCloseButton:
                if (event == MouseEvent::Down && button == MouseButton::Left) Close();
                if (event == MouseEvent::Up && button == MouseButton::Right) ShowCredits();
                return;
            case kIdUpdaterButton:
                if (event == MouseEvent::Down) PopUpMenu(kIdServerMenu, screen);
                return;
        }
    }

    // The success message only when the file is really gone.
    void DeleteUpdater() {
        const std::wstring path = JoinPath(win32::ProgramFolder(), kUpdaterFileName);
        if (!win32::IsPlainFile(path)) {
            ui::Tell(hwnd(), ui::BoxKind::Error, kUpdaterMissing);
            return;
        }
        const win32::Removal removal = win32::RemovePlainFile(path);
        const bool deleted = removal.removed;
        const DWORD error = removal.error;
        if (deleted && !win32::PathExists(path)) {
            ui::Tell(hwnd(), ui::BoxKind::Information, kUpdaterDeleted);
            return;
        }
        ui::Tell(hwnd(), ui::BoxKind::Error, UpdaterNotDeleted(deleted ? L"it is still in use." : Reason(error)));
    }

    // The folder of the path the label shows, in Explorer.
    void OpenProgramFolder() {
        const std::wstring label = ControlText(kIdProgramPath);
        const std::wstring& started = Product().programFolder;
        std::wstring folder = ExplorerFolder(started, label, win32::PathExists(JoinPath(started, label)));
        // The program's own folder by the final path taken at start, never where a link leads now.
        if (folder == FolderPart(texts_.programPath)) folder = JoinPath(win32::ProgramFolder(), L"");
        win32::StartExplorer(folder);
    }

    // Composed once: the product's identity stays as it is while the program runs.
    const AboutTexts texts_;
};

}  // namespace

void ShowAbout() { ui::ShowWindowOnce<AboutDialog>(); }

}  // namespace tolvaro::dialogs
