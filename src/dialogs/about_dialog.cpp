#include <windows.h>

#include <optional>
#include <string>

#include "controls/title_block.h"
#include "controls/window_icons.h"
#include "dialogs/about_design.h"
#include "dialogs/dialogs.h"
#include "dialogs/web_addresses.h"
#include "platform/text.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "ui/designed_window.h"
#include "ui/message_box_win32.h"
#include "ui/window_registry.h"

namespace tolvaro::dialogs {
namespace {

using ui::MouseButton;
using ui::MouseEvent;

std::optional<DWORD> AttributesOf(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

// A file or a folder of that name.
bool FileExists(const std::wstring& path) { return AttributesOf(path).has_value(); }

bool IsPlainFile(const std::wstring& path) {
    const auto attributes = AttributesOf(path);
    return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    if (text) ::LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}

// The build date read under the user's settings, in the user's long format;
// nothing when the text is no date there.
std::optional<std::wstring> LongBuildDate() {
    const std::wstring text(kBuildDateText);
    DATE date = 0;
    if (FAILED(win32::deferred::VarDateFromStr(text.c_str(), LOCALE_USER_DEFAULT, 0, &date))) return std::nullopt;
    SYSTEMTIME day{};
    if (!win32::deferred::VariantTimeToSystemTime(date, &day)) return std::nullopt;
    wchar_t formatted[128] = L"";
    if (!::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &day, nullptr, formatted, 128)) return std::nullopt;
    return formatted;
}

bool IsAdministrator() { return win32::deferred::IsUserAnAdmin() != FALSE; }

class AboutDialog final : public ui::DesignedWindow {
public:
    AboutDialog() : DesignedWindow(AboutDesign()) {}

private:
    const ProductIdentity& Product() const { return win32::CurrentProduct(); }

    void OnLoad() override {
        const AboutTexts texts = ComposeAboutTexts(Product());
        controls::SetWindowIcons(hwnd(), L"ZMYVMOOR", true);
        SetCaption(texts.caption);
        SetPicture(kIdProductPicture, L"#100");
        FillTerms();
        ShowControl(kIdTermsPanel, false);
        ShowControl(kIdInfoPanel, true);
        const double titleHeight = ControlPlace(kIdAboutTitleArea).height;
        MoveControl(kIdInfoPanel, 0, titleHeight);
        MoveControl(kIdTermsPanel, 0, titleHeight);
        // A text that is no date leaves the label as designed.
        if (const auto date = LongBuildDate()) SetControlText(kIdBuildDate, BuildDateLine(*date));
        SetControlText(kIdComments, texts.comments);
        SetControlText(kIdVersion, texts.version);
        SetControlText(kIdAboutName, texts.title);
        SetControlText(kIdAboutDescription, texts.description);
        SetControlText(kIdCopyTrade, texts.copyTrade);
        SetControlText(kIdDevCode, texts.devCode);
        SetControlText(kIdCompany, texts.company);
        SetControlText(kIdProduct, texts.product);
        SetControlText(kIdProgramPath, texts.programPath);
        LayOutTitleBlock(titleHeight);
    }

    void LayOutTitleBlock(double titleAreaHeight) {
        const ui::TwipRect picture = ControlPlace(kIdProductPicture);
        const ui::TwipRect account = ControlPlace(kIdAccount);
        // The account picture 300 from the outer window's right edge, borders and all.
        const controls::TitleBlockPlaces places = controls::LayOutTitleBlock(
            titleAreaHeight, picture.width, picture.height, OuterWidthTwips() - (account.width + 300), account.width,
            account.height, ControlPlace(kIdAboutName).height);
        MoveControl(kIdProductPicture, places.pictureLeft, places.pictureTop);
        MoveControl(kIdAccount, places.rightLeft, places.rightTop);
        MoveControl(kIdAboutName, places.titleLeft, places.titleTop);
        MoveControl(kIdAboutDescription, places.descriptionLeft, places.descriptionTop);
    }

    // Each piece goes in at the caret, which then stands after it.
    void FillTerms() {
        const HWND text = Control(kIdTermsText);
        if (!text) return;
        for (const std::wstring& piece : TermsPieces())
            ::SendMessageW(text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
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
            case kIdAccount: Tell(ui::BoxKind::Information, AdministratorText(IsAdministrator())); return;
            case kIdUpdaterButton: DeleteUpdater(); return;
            case kIdServerDefault:
            case kIdServerMirror:
                SetUpdaterDownloadUrl(ServerAddress(id));
                Tell(ui::BoxKind::Confirmation, ServerChosenMessage(id));
                return;
            case kIdProgramPath: OpenProgramFolder(); return;
            case kIdWebsite: ui::OpenPage(address::kMakerWebsite); return;
            case kIdBlog: ui::OpenPage(address::kMakerBlog); return;
            case kIdDevMalaysia: ui::OpenPage(address::kMalaysiaArticle); return;
        }
    }

    void OnMouse(int id, MouseEvent event, MouseButton button, POINT screen) override {
        switch (id) {
            case kIdAccount:
                // Asked anew each time: the rights can change while the dialog is open.
                if (event == MouseEvent::Move) SetTooltip(kIdAccount, AdministratorText(IsAdministrator()));
                return;
            case kIdProductPicture:
                if (event == MouseEvent::Down) {
                    SetCaption(ComposeAboutTexts(Product()).caption);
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
        const std::wstring path = JoinPath(Product().programFolder, kUpdaterFileName);
        if (!IsPlainFile(path)) {
            Tell(ui::BoxKind::Error, kUpdaterMissing);
            return;
        }
        const bool deleted = ::DeleteFileW(path.c_str()) != FALSE;
        const DWORD error = ::GetLastError();
        if (deleted && !FileExists(path)) {
            Tell(ui::BoxKind::Information, kUpdaterDeleted);
            return;
        }
        Tell(ui::BoxKind::Error, UpdaterNotDeleted(deleted ? L"it is still in use." : SystemMessage(error)));
    }

    // Explorer from the Windows folder, never through the search order, which
    // would take a planted copy from the program's or the current folder.
    void OpenProgramFolder() {
        const std::wstring label = ControlText(kIdProgramPath);
        const std::wstring folder =
            ExplorerFolder(Product().programFolder, label, FileExists(JoinPath(Product().programFolder, label)));
        wchar_t windows[MAX_PATH] = L"";
        const UINT length = ::GetSystemWindowsDirectoryW(windows, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return;
        const std::wstring explorer = JoinPath(windows, L"explorer.exe");
        std::wstring line = ExplorerCommandLine(explorer, folder);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(explorer.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &started))
            return;
        // Not waited for.
        win32::UniqueHandle thread{started.hThread};
        win32::UniqueHandle process{started.hProcess};
    }
};

}  // namespace

void ShowAbout() { ui::ShowWindowOnce<AboutDialog>(); }

}  // namespace tolvaro::dialogs
