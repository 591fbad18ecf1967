#include "main_window/main_window.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "controls/banner_control.h"
#include "controls/property_bag.h"
#include "controls/status_line_control.h"
#include "dialogs/dialogs.h"
#include "engine/programmes.h"
#include "main_window/net_tweak_design.h"
#include "main_window/result_text.h"
#include "main_window/taskbar_progress.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/door.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/system_win32.h"
#include "ui/designed_window.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"

namespace tolvaro::main_window {

// The main window is written in the kit's terms.
using namespace ui;

namespace {

class NetTweak final : public ui::DesignedWindow,
                       public engine::IStatusLine,
                       public engine::ILogOffOffer,
                       public engine::ISnapshotConsent {
public:
    NetTweak() : DesignedWindow(NetTweakDesign()) {}

    // Bound of the programmes' wait for the settings snapshot.
    void SetSnapshotTimeout(std::uint32_t milliseconds) { snapshotTimeoutMs_ = milliseconds; }

    // The programmes' steps go to the status line.
    void SetSubCaption(std::wstring_view text) override { status_.SetSubCaption(text); }

    // Asked by "Logoff Windows ONLY" and at the end of the full programme.
    void OfferLogOff() override {
        if (ui::Ask(hwnd(), kLogOffQuestion)) {
            // A refused log-off shows nothing; it only leaves its trace.
            TOLVARO_LOG_IF_FALSE(::ExitWindowsEx(EWX_LOGOFF, 0));
        } else {
            ui::Tell(hwnd(), BoxKind::Information, kLogOffFailed);
        }
    }

    bool ResetWithoutSnapshot(const std::wstring& why) override { return ui::Ask(hwnd(), SnapshotQuestion(why)); }

private:
    // Made with its own caption, centred and given its icons by the kit.
    std::wstring CreationCaption() override {
        return win32::CurrentProduct().productName + std::wstring(kCaptionSuffix);
    }

    void OnLoad() override { taskbar_.Attach(hwnd()); }

    ui::CustomControl* CreateCustomControl(const ControlDesign& control, HWND container,
                                           const PixelRect& place) override {
        if (control.id == kIdBanner) return banner_.CreateAsChild(container, control.id, place) ? &banner_ : nullptr;
        if (control.id != kIdStatusLine) return nullptr;
        if (!status_.Create(container, control.id, RECT{place.left, place.top, place.right, place.bottom}))
            return nullptr;
        // The design saves its text and no colour: the control's own default, the button face.
        status_.ReadProperties(controls::PropertyBag{{L"subcaption", std::wstring(control.caption)}});
        return &status_;
    }

    void OnMouse(int id, MouseEvent event, MouseButton, POINT) override {
        if (event != MouseEvent::Move) return;
        const std::wstring_view help = HelpText(id);
        if (!help.empty()) status_.SetSubCaption(help);
    }

    void OnClick(int id) override {
        if (id == kIdLogOff) {
            OfferLogOff();
            return;
        }
        const ResetCommand* command = FindResetCommand(id);
        if (!command) return;
        if (!ui::Ask(hwnd(), command->question)) {
            ui::Tell(hwnd(), BoxKind::Report, kAborted);
            return;
        }
        // The snapshot's name is freed for the new one the reset programme makes.
        if (id == kIdResetCmd) snapshotHold_.reset();
        ++running_;
        const engine::RunReport report = RunProgramme(id);
        --running_;
        // Kept while the window lives: the editor, which the desktop's shell starts
        // when it will, opens the file ipconfig wrote whenever it comes to read it.
        if (report.snapshotHold) snapshotHold_ = report.snapshotHold;
        // Closed while it ran: the window stayed until now, and goes without the result.
        if (closeRequested_) {
            if (running_ == 0) Close();
            return;
        }
        const bool elevated = win32::IsAdministrator();
        ui::Tell(hwnd(), BoxKind::Report, ResultMessage(command->doneMessage, report, elevated));
        if (report.stopped) status_.SetSubCaption(kResetStoppedStatus);
        else if (command->doneStatus) status_.SetSubCaption(*command->doneStatus);
    }

    // A programme cut off half-way would leave services stopped: a close
    // asked for while one runs waits for its end.
    bool OnClose() override {
        closeRequested_ = running_ > 0;
        return !closeRequested_;
    }
    void OnClosed() override { closeRequested_ = false; }

    bool OnRegisteredMessage(UINT message) override {
        if (message != TaskbarProgress::ButtonCreatedMessage()) return false;
        taskbar_.OnButtonCreated();
        return true;
    }

    engine::RunReport RunProgramme(int id) {
        win32::ProcessRunner processes;
        // Tab and the other keys of the windows work during the pauses, and while a
        // service takes its time to answer, as in the message loop.
        win32::PauseHost pause{ui::TranslateWindowKeys};
        win32::ServiceManager services{&pause};
        win32::ShellLauncher shell{hwnd()};
        // The program folder by its final path, as resolved at start: never another folder a link leads to now.
        engine::EngineContext ctx{processes, services, pause, shell, *this, win32::ProgramFolder(),
                                  win32::SystemFolder(), win32::ToolFolder(), snapshotTimeoutMs_, &progress_};
        switch (id) {
            case kIdResetCmd: return engine::RunResetCommands(ctx, *this);
            case kIdService: return engine::RestartNetworkServices(ctx);
            case kIdTweak: return engine::RunFullReset(ctx, *this);
        }
        return {};
    }

    controls::StatusLineControl status_;
    // The banner's picture and title open About, its donate picture the donation dialog.
    controls::BannerControl banner_{[](controls::BannerControl::Press press) {
        if (press == controls::BannerControl::Press::About) dialogs::ShowAbout();
        else dialogs::ShowDonation();
    }};
    TaskbarProgress taskbar_;
    engine::ProgressAccount progress_{taskbar_};  // the programmes' steps, on the taskbar button
    std::shared_ptr<INameHold> snapshotHold_;  // the last snapshot, shared for reading only
    int running_ = 0;  // programmes under way: one, or more when a command is clicked during a pause
    bool closeRequested_ = false;
    std::uint32_t snapshotTimeoutMs_ = engine::kSnapshotTimeoutMs;
};

}  // namespace

void ShowNetTweak() { ShowNetTweak(engine::kSnapshotTimeoutMs); }

void ShowNetTweak(std::uint32_t snapshotTimeoutMs) {
    ui::TheWindow<NetTweak>().SetSnapshotTimeout(snapshotTimeoutMs);
    ui::ShowWindowOnce<NetTweak>();
}

}  // namespace tolvaro::main_window
