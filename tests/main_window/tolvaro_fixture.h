#pragma once
// A copy of Tolvaro.exe in a folder of its own (with a blank in its name), so
// that its settings file and logs do not meet another test's, and a tool log
// of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/unique_handle.h"
#include "rig/program_test.h"

namespace tolvaro::main_window {

inline constexpr DWORD kProgrammeTimeoutMs = 150000;

// The result message's line after a run whose Winsock and IP resets all ran without error.
inline const std::wstring kRestartCompletes =
    L"\nWindows completes the Winsock and IP resets when it restarts: please restart your machine (logging off is "
    L"not enough).";

// A named event that the test makes and sets at its end at the latest.
struct EventSetAtEnd {
    explicit EventSetAtEnd(const std::wstring& name) : event(::CreateEventW(nullptr, TRUE, FALSE, name.c_str())) {}
    EventSetAtEnd(const EventSetAtEnd&) = delete;
    EventSetAtEnd& operator=(const EventSetAtEnd&) = delete;
    ~EventSetAtEnd() {
        if (event) ::SetEvent(event.get());
    }
    win32::UniqueHandle event;
};

inline std::wstring OwnEventName(const wchar_t* what) {
    return std::wstring(L"tolvaro-") + what + L"-" + std::to_wstring(::GetCurrentProcessId());
}

class TolvaroTest : public rig::ProgramTest {
protected:
    TolvaroTest() : ProgramTest(L"main-window") {}
    void SetUp() override {
        ProgramTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(rig::CopyInto(TOLVARO_EXE_PATH, exe)) << "no " << rig::ToUtf8(TOLVARO_EXE_PATH);
    }

    // Starts the copy with this text after its quoted path, and waits for the main window.
    HWND StartWithMainWindow(const std::wstring& arguments = L"") {
        if (!run.Start(exe, Quoted() + arguments)) return nullptr;
        return run.WaitForMainWindow();
    }
    std::wstring Quoted() const { return L"\"" + exe + L"\""; }

    // Clicks, reads the box that comes up and checks its title; nullopt when none came.
    std::optional<rig::MessageBoxView> ClickAndRead(const std::wstring& caption, DWORD timeoutMs = 20000) {
        HWND button = run.Button(caption);
        if (!button) return std::nullopt;
        run.Click(button);
        return NextBox(timeoutMs);
    }

    // Clicks the command and answers its question Yes (kept in `firstQuestion`);
    // false, with a failure, when no question came or it could not be answered.
    bool ClickAndAnswerYes(const std::wstring& caption) {
        firstQuestion = ClickAndRead(caption);
        if (!firstQuestion) {
            ADD_FAILURE() << "no question after " << rig::ToUtf8(caption);
            return false;
        }
        if (!run.Answer(*firstQuestion, IDYES)) {
            ADD_FAILURE() << "could not answer " << rig::ToUtf8(firstQuestion->text);
            return false;
        }
        return true;
    }

    // ClickAndAnswerYes, then the box that comes once the programme has run:
    // its result, or what the program asks on the way. nullopt, with a
    // failure, when a box did not come.
    std::optional<rig::MessageBoxView> RunAndReadResult(const std::wstring& caption) {
        if (!ClickAndAnswerYes(caption)) return std::nullopt;
        auto next = NextBox(kProgrammeTimeoutMs);
        if (!next) ADD_FAILURE() << "nothing came after " << rig::ToUtf8(caption);
        return next;
    }

    std::wstring folder = rig::NewFolder(L"prog dir");
    std::wstring exe = folder + L"\\Tolvaro.exe";
    std::optional<rig::MessageBoxView> firstQuestion;  // the one RunAndReadResult answered
};

// The rig's test service runs as Netman and TapiSrv; both are started, and the
// records they make from now on are the test's.
class WithTestServices : public TolvaroTest {
protected:
    static constexpr const wchar_t* kTestServices[] = {L"Netman", L"TapiSrv"};
    void SetUp() override {
        TolvaroTest::SetUp();
        if (HasFatalFailure()) return;
        for (const wchar_t* name : kTestServices) ASSERT_TRUE(rig::EnsureServiceRunning(name)) << rig::ToUtf8(name);
        mark_ = rig::Now();
    }
    // Once the programme has ended: its last requests have reached the services.
    bool TestServicesRunning() const {
        for (const wchar_t* name : kTestServices)
            if (!rig::WaitForServiceState(name, SERVICE_RUNNING)) return false;
        return true;
    }
    // "stop Netman", "start TapiSrv", ... in the order the services heard them.
    std::vector<std::wstring> ServiceRequestsSinceSetUp() const { return rig::ServiceRequestsSince(mark_); }
    unsigned long long mark_ = 0;
};

inline const std::vector<int> kYesNo{IDYES, IDNO};
inline const std::vector<int> kOk{IDOK};

// What a box shows, in one line for the failure messages.
inline std::string Describe(const rig::MessageBoxView& box) {
    std::string buttons;
    for (int id : box.buttons) buttons += " " + std::to_string(id);
    return rig::ToUtf8(box.text) + " [" + rig::ToUtf8(rig::IconName(box.icon)) + ";" + buttons + "]";
}

}  // namespace tolvaro::main_window
