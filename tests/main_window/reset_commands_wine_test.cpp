// "Run Reset Command ONLY" answered Yes, end to end: the snapshot, the tools
// in order and hidden, the status line and the result message.
#include <gtest/gtest.h>

#include "engine/lists.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/file_system.h"
#include "platform/win32/system_win32.h"
#include "platform/win32/unique_handle.h"
#include "rig/unix_link.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {


struct ResetCase {
    const char* name;
    const wchar_t* failing;  // the fake tools fail on command lines that hold this
    std::wstring message;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class ResetCommandsAnsweredYes : public TolvaroTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetCommandsAnsweredYes, RunTheToolsInOrderAndReport) {
    const ResetCase& c = GetParam();
    rig::ScopedEnv fail{L"TOLVARO_FAKE_FAIL", c.failing};
    // An ipconfig of every kind beside the program, which is also its current folder: none may run.
    const std::wstring marker = folder + L"\\planted ran.txt";
    ASSERT_TRUE(rig::CopyInto(rig::RigDir() + L"\\fake_tool.exe", folder + L"\\ipconfig.exe"));
    for (const wchar_t* script : {L"\\ipconfig.bat", L"\\ipconfig.cmd"})
        ASSERT_TRUE(rig::WriteFileBytes(folder + script, "@echo planted> \"" + rig::ToUtf8(marker) + "\"\r\n"));
    rig::ScopedCurrentFolder current{folder};
    ASSERT_TRUE(StartWithMainWindow());
    run.PointAt(run.Button(pinned::kResetCommands));
    const auto result = RunAndReadResult(pinned::kResetCommands);
    ASSERT_TRUE(result);
    EXPECT_EQ(firstQuestion->text, pinned::kResetCommandsQuestion);
    EXPECT_EQ(result->text, c.message);
    EXPECT_EQ(result->icon, rig::BoxIcon::Exclamation) << Describe(*result);
    EXPECT_EQ(result->buttons, kOk);
    // The last step's text stays until the message is answered.
    EXPECT_EQ(run.StatusText(), L" Executed : ipconfig /registerdns");
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_EQ(run.StatusText(), L" STATUS : Windows Network Reset Tools done (Please restart your machine)");

    // The snapshot first, opened in the editor, then every tool this Windows has.
    const auto opened = rig::RecordsOf(log, L"opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][2], folder + L"\\GlobalSettings.txt");
    EXPECT_EQ(opened[0][3], L"complete");
    std::vector<std::wstring> expected;
    for (const auto& entry : engine::BuildResetCommandList(folder))
        if (entry != L"proxycfg -d") expected.push_back(entry);  // not on this Windows
    std::vector<std::wstring> ran;
    EXPECT_FALSE(win32::PathExists(marker));
    for (const auto& start : Starts()) {
        // The system's own tools, in the system folder.
        EXPECT_EQ(start[3], win32::SystemFolder()) << rig::ToUtf8(start[4]);
        EXPECT_EQ(start[5].rfind(win32::SystemFolder() + L"\\", 0), 0u) << rig::ToUtf8(start[5]);
        if (start[1] == L"notepad" || start[4].find(L"/all") != std::wstring::npos) continue;
        ran.push_back(start[4]);
        EXPECT_EQ(start[2], L"hidden") << rig::ToUtf8(start[4]);
    }
    EXPECT_EQ(ran, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ResetCommandsAnsweredYes,
    ::testing::Values(
        ResetCase{"Clean", L"", L"Windows Network Reset Tools done" + kRestartCompletes},
        ResetCase{"WinsockFails", L"winsock",
                  L"Windows Network Reset Tools done\nWindows completes the IP reset when it restarts: please restart "
                  L"your machine (logging off is not enough).\n\n2 of 32 steps failed:\n"
                  L"- netsh winsock reset: exit code 7\n- netsh winsock reset catalog: exit code 7\n"
                  L"1 of 32 skipped: not on this Windows."}),
    [](const auto& info) { return std::string(info.param.name); });

// The snapshot's file held open by another program: asked before any reset.
class SnapshotHeldOpen : public TolvaroTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SnapshotHeldOpen, AsksWhetherToResetAnywayNoChangesNothingYesGoesOn) {
    const bool yes = GetParam();
    const std::wstring snapshot = folder + L"\\GlobalSettings.txt";
    win32::UniqueHandle held{::CreateFileW(snapshot.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)};
    ASSERT_TRUE(held);
    ASSERT_TRUE(StartWithMainWindow());
    const auto ask = RunAndReadResult(L"Run Reset Command ONLY");
    ASSERT_TRUE(ask);
    std::wstring words = win32::SystemErrorText(ERROR_SHARING_VIOLATION);
    if (!words.empty() && words.back() == L'.') words.pop_back();
    EXPECT_EQ(ask->text, L"The current network settings could not be saved to GlobalSettings.txt: the file could not "
                         L"be written (" + words + L").\n\nReset anyway? Without the saved file, the old settings "
                         L"cannot be looked up afterwards.");
    EXPECT_EQ(ask->icon, rig::BoxIcon::Information) << Describe(*ask);
    EXPECT_EQ(ask->buttons, kYesNo);
    EXPECT_TRUE(Starts().empty());  // nothing before the answer
    ASSERT_TRUE(run.Answer(*ask, yes ? IDYES : IDNO));

    const auto result = NextBox(kProgrammeTimeoutMs);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->icon, rig::BoxIcon::Exclamation) << Describe(*result);
    if (yes) {
        EXPECT_EQ(result->text, L"Windows Network Reset Tools done" + kRestartCompletes +
                                    L"\n\n1 of 32 steps failed:\n- saving ipconfig /all: its file could not be "
                                    L"written (error 32)\n1 of 32 skipped: not on this Windows.");
    } else {
        EXPECT_EQ(result->text, L"Reset stopped before it began: the current network settings could not be saved. "
                                L"Nothing was changed.");
    }
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_EQ(run.StatusText(), yes ? L" STATUS : Windows Network Reset Tools done (Please restart your machine)"
                                    : L" STATUS : Reset stopped, nothing was changed");
    EXPECT_EQ(Starts().size(), yes ? 30u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, SnapshotHeldOpen, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Yes" : "No"); });

// The snapshot's end event, named by the build.
#define TOLVARO_WIDEN2(text) L##text
#define TOLVARO_WIDEN(text) TOLVARO_WIDEN2(text)
#define TOLVARO_SNAPSHOT_END_W TOLVARO_WIDEN(TOLVARO_SNAPSHOT_END)

// The link racer, started with these arguments; its process, or none.
win32::UniqueHandle StartRacer(const std::wstring& arguments) {
    const std::wstring racer = TOLVARO_BUILD_DIR L"\\tests\\main_window\\link_racer.exe";
    std::wstring line = L"\"" + racer + L"\" " + arguments;
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(racer.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return {};
    const win32::UniqueHandle thread{started.hThread};
    return win32::UniqueHandle{started.hProcess};
}

using SnapshotThatNeverEnds = TolvaroTest;

// An ipconfig that hangs cannot hang the programme: after its time-out
// (shortened here, through the host that runs the main window as the program
// does) the program goes on to what comes next, while ipconfig still runs.
TEST_F(SnapshotThatNeverEnds, IsGivenUpAfterItsTimeOut) {
    const std::wstring releaseName = OwnEventName(L"release");
    const EventSetAtEnd release{releaseName};
    ASSERT_TRUE(release.event);
    rig::ScopedEnv hold{L"TOLVARO_FAKE_HOLD", L"/all " + releaseName};
    const std::wstring host = folder + L"\\dialog_host.exe";
    ASSERT_TRUE(rig::CopyInto(TOLVARO_BUILD_DIR L"\\tests\\dialogs\\dialog_host.exe", host));
    ASSERT_TRUE(run.Start(host, L"\"" + host + L"\" main snapshot-timeout=1000"));
    ASSERT_TRUE(run.WaitForMainWindow());
    ASSERT_TRUE(ClickAndAnswerYes(pinned::kResetCommands));

    // The result, or whatever else the program has to say, while ipconfig is held.
    const auto next = NextBox(40000);
    ASSERT_TRUE(next) << "still waiting for ipconfig /all";
    const auto snapshots = [&](const wchar_t* kind) {
        std::size_t count = 0;
        for (const auto& record : rig::RecordsOf(log, kind))
            if (record[1] == L"ipconfig" && record[4].find(L"/all") != std::wstring::npos) ++count;
        return count;
    };
    EXPECT_EQ(snapshots(L"start"), 1u);
    EXPECT_EQ(snapshots(L"end"), 0u);
}

using LinksMadeAtTheLog = TolvaroTest;

// Something beside the program makes RESETIP.LOG a hard link to another file,
// again and again, while the programme runs: netsh still writes a log of its
// own, and the other file stays as it was.
TEST_F(LinksMadeAtTheLog, NeverLetNetshWriteTheOtherFile) {
    const std::wstring logFile = folder + L"\\RESETIP.LOG";
    const std::wstring other = folder + L"\\other.txt";
    ASSERT_TRUE(rig::WriteFileBytes(other, "other"));
    // netsh held once it has written, until the links have stopped: then the name is still its log's.
    const std::wstring releaseName = OwnEventName(L"release");
    const EventSetAtEnd release{releaseName};
    rig::ScopedEnv hold{L"TOLVARO_FAKE_HOLD", L"RESETIP.LOG " + releaseName};
    const std::wstring stopName = OwnEventName(L"racer");
    const EventSetAtEnd stop{stopName};
    const win32::UniqueHandle ready{::CreateEventW(nullptr, TRUE, FALSE, (stopName + L"-ready").c_str())};
    ASSERT_TRUE(release.event && stop.event && ready);

    const win32::UniqueHandle racing = StartRacer(L"\"" + logFile + L"\" \"" + other + L"\" " + stopName);
    ASSERT_TRUE(racing);
    ASSERT_EQ(::WaitForSingleObject(ready.get(), 20000), WAIT_OBJECT_0) << "no link made";

    ASSERT_TRUE(StartWithMainWindow());
    ASSERT_TRUE(ClickAndAnswerYes(pinned::kResetCommands));
    const auto written = rig::WaitForRecords(log, L"log", 1, kProgrammeTimeoutMs);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0][2], logFile);
    EXPECT_EQ(written[0][3], L"written");
    ASSERT_TRUE(::SetEvent(stop.event.get()));
    ASSERT_EQ(::WaitForSingleObject(racing.get(), 20000), WAIT_OBJECT_0);
    DWORD placed = 0;
    ASSERT_TRUE(::GetExitCodeProcess(racing.get(), &placed));
    EXPECT_GT(static_cast<int>(placed), 0);
    ASSERT_TRUE(::SetEvent(release.event.get()));

    const auto result = NextBox(kProgrammeTimeoutMs);
    ASSERT_TRUE(result);
    // Every step ran, the one with the log too.
    EXPECT_EQ(result->text, L"Windows Network Reset Tools done" + kRestartCompletes) << Describe(*result);
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_EQ(rig::ReadFileBytes(other), "other");
    EXPECT_EQ(rig::ReadFileBytes(logFile), TOLVARO_NETSH_LOG_LINE "\r\n");
}

// Started through a folder link that is pointed elsewhere while the window
// is open: the programme writes into the folder it was started from, as
// resolved at start, and nothing into the link's new target.
TEST_F(TolvaroTest, StartedThroughAFolderLinkPointedElsewhereItWritesNothingInTheNewTarget) {
    const std::wstring through = rig::NewFolder(L"through") + L"\\program";
    const std::wstring elsewhere = rig::NewFolder(L"elsewhere");
    ASSERT_TRUE(rig::WriteFileBytes(elsewhere + L"\\GlobalSettings.txt", "earlier"));
    ASSERT_TRUE(rig::MakeUnixLink(folder, through));
    ASSERT_TRUE(run.Start(through + L"\\Tolvaro.exe", L"\"" + through + L"\\Tolvaro.exe\""));
    ASSERT_TRUE(run.WaitForMainWindow());
    ASSERT_TRUE(rig::MakeUnixLink(elsewhere, through));

    const auto result = RunAndReadResult(pinned::kResetCommands);
    ASSERT_TRUE(result);
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_TRUE(rig::FileHasSnapshot(folder + L"\\GlobalSettings.txt"));
    EXPECT_TRUE(win32::PathExists(folder + L"\\RESETIP.LOG"));
    EXPECT_EQ(rig::ReadFileBytes(elsewhere + L"\\GlobalSettings.txt"), "earlier");
    EXPECT_FALSE(win32::PathExists(elsewhere + L"\\RESETIP.LOG"));
    EXPECT_TRUE(rig::RemoveUnixName(through));
}

using FilesMovedOverTheSnapshot = TolvaroTest;

// Something beside the program moves a forged file over GlobalSettings.txt,
// again and again, from the moment ipconfig has written it: the editor opens
// what ipconfig wrote, which nothing can replace while the programme runs.
TEST_F(FilesMovedOverTheSnapshot, NeverReachTheEditor) {
    const std::wstring snapshot = folder + L"\\GlobalSettings.txt";
    const std::wstring forged = rig::NewFolder(L"forged") + L"\\forged.txt";
    ASSERT_TRUE(rig::WriteFileBytes(forged, "DNS Servers . . . . : 6.6.6.6\r\n"));
    const std::wstring stopName = OwnEventName(L"mover");
    const EventSetAtEnd stop{stopName};
    const win32::UniqueHandle ready{::CreateEventW(nullptr, TRUE, FALSE, (stopName + L"-ready").c_str())};
    ASSERT_TRUE(stop.event && ready);
    const win32::UniqueHandle moving = StartRacer(L"--moves \"" + snapshot + L"\" \"" + forged + L"\" " + stopName +
                                                  L" " TOLVARO_SNAPSHOT_END_W);
    ASSERT_TRUE(moving);

    ASSERT_TRUE(StartWithMainWindow());
    ASSERT_TRUE(ClickAndAnswerYes(pinned::kResetCommands));
    const auto opened = rig::WaitForRecords(log, L"opened", 1, kProgrammeTimeoutMs);
    ASSERT_EQ(::WaitForSingleObject(ready.get(), 20000), WAIT_OBJECT_0) << "no move tried";
    ASSERT_TRUE(::SetEvent(stop.event.get()));
    ASSERT_EQ(::WaitForSingleObject(moving.get(), 20000), WAIT_OBJECT_0);
    DWORD moved = 0;
    ASSERT_TRUE(::GetExitCodeProcess(moving.get(), &moved));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][2], snapshot);
    EXPECT_EQ(opened[0][3], L"complete");
    EXPECT_EQ(moved, 0u);

    const auto result = NextBox(kProgrammeTimeoutMs);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, L"Windows Network Reset Tools done" + kRestartCompletes) << Describe(*result);
    ASSERT_TRUE(run.Answer(*result, IDOK));
}

}  // namespace
}  // namespace tolvaro::main_window
