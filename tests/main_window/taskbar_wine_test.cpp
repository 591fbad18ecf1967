// The programmes' progress on the taskbar button, end to end, through a
// recording server of the shell's taskbar list that each test registers (or
// removes) in a prefix of these tests' own (taskbar_recorder.cpp). The
// shell's "TaskbarButtonCreated" comes from the test, as Explorer sends it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/lists.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

constexpr wchar_t kServerKey[] = L"CLSID\\{56FDF344-FD6D-11d0-958A-006097C9A090}";
constexpr wchar_t kRecorder[] = TOLVARO_BUILD_DIR L"\\tests\\main_window\\taskbar_recorder.dll";
constexpr wchar_t kProbe[] = TOLVARO_BUILD_DIR L"\\tests\\platform\\tolvaro_probe.dll";

// TBPFLAG values as the recorder writes them.
const std::wstring kNoProgress = L"0";
const std::wstring kNormal = L"2";
const std::wstring kError = L"4";

bool SetString(HKEY key, const wchar_t* name, const std::wstring& value) {
    return ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

class TaskbarProgressTest : public WithTestServices {
protected:
    void SetUp() override {
        WithTestServices::SetUp();
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, kServerKey);
    }

    static bool RegisterRecorder() {
        HKEY key = nullptr;
        const std::wstring path = std::wstring(kServerKey) + L"\\InprocServer32";
        if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return false;
        const bool ok = SetString(key, nullptr, kRecorder) && SetString(key, L"ThreadingModel", L"Apartment");
        ::RegCloseKey(key);
        return ok;
    }

    // As Explorer does once the window's button exists.
    bool SendButtonCreated() const {
        const UINT message = ::RegisterWindowMessageW(L"TaskbarButtonCreated");
        DWORD_PTR result = 0;
        return message != 0 &&
               ::SendMessageTimeoutW(run.MainWindow(), message, 0, 0, SMTO_ABORTIFHUNG, 10000, &result) != 0;
    }

    // Starts, has the button made, answers Yes to the command, and returns its result box.
    std::optional<rig::MessageBoxView> RunCommand(const wchar_t* caption) {
        if (!StartWithMainWindow() || !SendButtonCreated()) return std::nullopt;
        return RunAndReadResult(caption);
    }

    // What the recorder was told, from the first list made on: "created", "HrInit", "state 2", "value 3 32".
    std::vector<std::wstring> Calls() const {
        std::vector<std::wstring> calls;
        const std::wstring window = std::to_wstring(reinterpret_cast<UINT_PTR>(run.MainWindow()));
        for (const auto& r : rig::ReadRecords(taskbarLog)) {
            if (r[0] == L"SetProgressState" || r[0] == L"SetProgressValue") {
                EXPECT_EQ(r[1], window) << "for another window";
                calls.push_back((r[0] == L"SetProgressState" ? L"state " + r[2] : L"value " + r[2] + L" " + r[3]));
            } else {
                calls.push_back(r[0]);
            }
        }
        return calls;
    }

    // The state, then each step's value up to the total, the state changed to
    // the error one before the step from which it shows, then no progress.
    static std::vector<std::wstring> Expected(std::size_t total, std::size_t firstFailed = 0) {
        std::vector<std::wstring> calls{L"created", L"HrInit", L"state " + kNormal};
        for (std::size_t done = 0; done <= total; ++done) {
            if (done == firstFailed && done != 0) calls.push_back(L"state " + kError);
            calls.push_back(L"value " + std::to_wstring(done) + L" " + std::to_wstring(total));
        }
        calls.push_back(L"state " + kNoProgress);
        return calls;
    }

    std::wstring taskbarLog = rig::NewLogPath(L"taskbar");
    rig::ScopedEnv taskbarEnv{L"TOLVARO_TASKBAR_LOG", taskbarLog};
};

TEST_F(TaskbarProgressTest, TheServicesProgrammeRisesToItsTotalAndClearsBeforeItsMessage) {
    ASSERT_TRUE(RegisterRecorder());
    ASSERT_TRUE(StartWithMainWindow());
    // Nothing is made before the button exists.
    ::Sleep(500);
    EXPECT_TRUE(Calls().empty());
    ASSERT_TRUE(SendButtonCreated());
    // Made on the window's own thread, in a single-threaded apartment.
    const auto created = rig::RecordsOf(taskbarLog, L"created");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(created[0][1] == L"sta" || created[0][1] == L"mainsta") << rig::ToUtf8(created[0][1]);
    EXPECT_EQ(created[0][2], std::to_wstring(::GetWindowThreadProcessId(run.MainWindow(), nullptr)));

    const auto result = RunAndReadResult(L"Restart Windows Services ONLY");
    ASSERT_TRUE(result);
    // Cleared by the time the message shows. Wine's LanmanServer is disabled:
    // its start fails, and the error state shows from that step on.
    const auto services = engine::BuildRestartServiceList();
    const std::size_t lanman =
        std::find(services.begin(), services.end(), L"LanmanServer") - services.begin() + 1;
    EXPECT_EQ(Calls(), Expected(2 * services.size(), services.size() + lanman));
    EXPECT_NE(result->text.find(L"\n1 of 40 steps failed:\n- start LanmanServer: disabled\n"), std::wstring::npos)
        << rig::ToUtf8(result->text);
    ASSERT_TRUE(run.Answer(*result, IDOK));
    ASSERT_TRUE(TestServicesRunning());
}

// A restarted Explorer sends the message again; then the window is closed
// during the programme, which ends it without a message.
TEST_F(TaskbarProgressTest, AShellThatRestartsMidwayGetsTheProgressOnItsNewButtonAndACloseClearsIt) {
    ASSERT_TRUE(RegisterRecorder());
    ASSERT_TRUE(StartWithMainWindow());
    ASSERT_TRUE(SendButtonCreated());
    ASSERT_TRUE(ClickAndAnswerYes(L"Restart Windows Services ONLY"));
    for (int i = 0; i < 500 && run.StatusText().find(L"Stop Services") == std::wstring::npos; ++i) ::Sleep(20);
    ASSERT_TRUE(SendButtonCreated());  // during a pause
    ::PostMessageW(run.MainWindow(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitForExit(kProgrammeTimeoutMs));
    EXPECT_EQ(run.ExitCode(), 0u);

    // The old list goes; the new one is told the state and the steps done so far, then goes on.
    const std::vector<std::wstring> calls = Calls();
    const auto again = std::find(calls.begin() + 1, calls.end(), L"created");
    ASSERT_NE(again, calls.end());
    ASSERT_GE(calls.end() - again, 5);
    EXPECT_EQ(*(again - 1), L"Release");
    EXPECT_EQ(*(again + 1), L"HrInit");
    EXPECT_EQ(*(again + 2), L"state " + kNormal);
    EXPECT_EQ(*(again + 3), *(again - 2)) << "the value last shown on the old button";
    // The whole programme ran, and its progress was cleared before the window went.
    EXPECT_EQ(std::vector<std::wstring>(calls.end() - 3, calls.end()),
              (std::vector<std::wstring>{L"value 40 40", L"state " + kNoProgress, L"Release"}));
    ASSERT_TRUE(TestServicesRunning());
}

TEST_F(TaskbarProgressTest, AFailingToolTurnsTheResetProgrammesProgressToTheErrorStateFromThatStepOn) {
    rig::ScopedEnv fail{L"TOLVARO_FAKE_FAIL", L"winsock"};
    ASSERT_TRUE(RegisterRecorder());
    const auto result = RunCommand(L"Run Reset Command ONLY");
    ASSERT_TRUE(result);
    // The snapshot, then the commands; the first of "netsh winsock reset" fails.
    const auto commands = engine::BuildResetCommandList(folder);
    const std::size_t winsock =
        std::find(commands.begin(), commands.end(), L"netsh winsock reset") - commands.begin() + 1;
    EXPECT_EQ(Calls(), Expected(1 + commands.size(), 1 + winsock));
    EXPECT_EQ(result->text.substr(0, result->text.find(L'\n')), L"Windows Network Reset Tools done");
    ASSERT_TRUE(run.Answer(*result, IDOK));
}

// The search for DLLs by name is narrowed to the system folder before
// anything loads one: a DLL planted beside Tolvaro.exe, which is also its
// current folder, is not what a DLL inside it (the recorder, loaded by COM by
// its path) gets when it loads that name. Under Wine this is the one way to
// see it, since Wine's own DLLs come from the system folder whatever the search.
TEST_F(TaskbarProgressTest, ADllThatLoadsAnotherByNameInsideTheProgramNeverMeetsTheProgramsFolder) {
    ASSERT_TRUE(rig::CopyInto(kProbe, folder + L"\\tolvaro_probe.dll"));
    rig::ScopedCurrentFolder current(folder);
    {
        // The search a program has unless it narrows it meets the copy.
        HMODULE planted = ::LoadLibraryW(L"tolvaro_probe.dll");
        ASSERT_NE(planted, nullptr);
        ::FreeLibrary(planted);
        ASSERT_EQ(rig::RecordsOf(log, L"load").size(), 1u);
    }
    ASSERT_TRUE(RegisterRecorder());
    ASSERT_TRUE(StartWithMainWindow());
    ASSERT_TRUE(SendButtonCreated());
    ASSERT_EQ(rig::RecordsOf(taskbarLog, L"created").size(), 1u);
    const auto loads = rig::RecordsOf(log, L"load");
    EXPECT_EQ(loads.size(), 1u) << "Tolvaro loaded " << rig::ToUtf8(loads.back()[1]);
}

TEST_F(TaskbarProgressTest, WithoutTheTaskbarListTheProgrammeRunsAndReportsAsBefore) {
    const auto result = RunCommand(L"Run Reset Command ONLY");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, L"Windows Network Reset Tools done" + kRestartCompletes);
    EXPECT_EQ(result->icon, rig::BoxIcon::Exclamation) << Describe(*result);
    EXPECT_EQ(run.StatusText(), L" Executed : ipconfig /registerdns");
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_EQ(run.StatusText(), L" STATUS : Windows Network Reset Tools done (Please restart your machine)");
    EXPECT_TRUE(Calls().empty());
    ::PostMessageW(run.MainWindow(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitForExit(10000));
    EXPECT_EQ(run.ExitCode(), 0u);
}

}  // namespace
}  // namespace tolvaro::main_window
