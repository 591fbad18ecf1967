// The settings snapshot under Wine: the system's ipconfig alone, its output
// into a file made anew, and nothing reset before it is known to be sound.
#include <algorithm>

#include "engine_fixture.h"
#include "platform/win32/file_system.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::engine {
namespace {

std::wstring OwnFolder() {
    wchar_t self[MAX_PATH];
    const std::wstring path(self, ::GetModuleFileNameW(nullptr, self, MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\'));
}


TEST_F(EngineOnWine, TheSnapshotIsTheSystemsIpconfigAloneWithItsOutputIntoTheFileAndNothingElse) {
    // An ipconfig of every kind beside this program, in the program folder (also the
    // current folder): none may run.
    const std::wstring marker = folder + L"\\planted ran.txt";
    std::vector<std::wstring> planted;
    for (const std::wstring& where : {OwnFolder(), folder}) {
        planted.push_back(where + L"\\ipconfig.exe");
        ASSERT_TRUE(rig::CopyInto(rig::RigDir() + L"\\fake_tool.exe", planted.back()));
        for (const wchar_t* script : {L"\\ipconfig.bat", L"\\ipconfig.cmd"}) {
            planted.push_back(where + script);
            ASSERT_TRUE(rig::WriteFileBytes(planted.back(), "@echo planted> \"" + rig::ToUtf8(marker) + "\"\r\n"));
        }
    }
    // An inheritable handle of ours, which must stay ours: only the output file goes along.
    win32::UniqueHandle other;
    rig::ScopedEnv inherit{L"TOLVARO_FAKE_INHERIT", OpenInheritable(other)};
    ASSERT_TRUE(other);
    SnapshotCheck check;
    {
        rig::ScopedCurrentFolder current{folder};
        auto ctx = Context();
        check = SaveSettingsSnapshot(ctx);
    }
    for (const auto& path : planted) ::DeleteFileW(path.c_str());

    EXPECT_TRUE(check.failure.empty()) << rig::ToUtf8(check.failure);
    EXPECT_TRUE(rig::FileHasSnapshot(Snapshot()));
    EXPECT_FALSE(rig::ReadFileBytes(marker).size() > 0 || ::GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES);
    const auto opened = rig::WaitForRecords(log, L"opened", 1);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 2u);  // ipconfig and the editor
    EXPECT_EQ(starts[0][1], L"ipconfig");
    EXPECT_EQ(starts[0][2], L"hidden");
    EXPECT_EQ(starts[0][3], win32::SystemFolder());
    EXPECT_EQ(starts[0][4], L"ipconfig /all");
    EXPECT_EQ(starts[0][5], win32::SystemFolder() + L"\\ipconfig.exe");
    const auto stdio = rig::RecordsOf(log, L"stdio");
    ASSERT_EQ(stdio.size(), 1u);
    EXPECT_EQ(stdio[0][2], L"none");  // input
    EXPECT_EQ(stdio[0][3], L"disk");  // output: the file
    EXPECT_EQ(stdio[0][4], L"none");  // errors
    const auto handles = rig::RecordsOf(log, L"handle");
    ASSERT_FALSE(handles.empty());
    EXPECT_EQ(handles[0][1], L"ipconfig");
    EXPECT_EQ(handles[0][2], L"not inherited");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][2], Snapshot());
    EXPECT_EQ(opened[0][3], L"complete");
    EXPECT_EQ(starts[1][3], win32::SystemFolder());  // the editor too
}

// What stood at the snapshot's name goes, never what it linked to.
TEST_F(EngineOnWine, ALinkAtTheSnapshotsNameIsRemovedNotWrittenThrough) {
    struct Case {
        const char* what;
        bool (*make)(const std::wstring& link, const std::wstring& target);
    };
    const Case cases[] = {
        {"hard link",
         [](const std::wstring& link, const std::wstring& target) {
             return ::CreateHardLinkW(link.c_str(), target.c_str(), nullptr) != FALSE;
         }},
        {"symbolic link",
         [](const std::wstring& link, const std::wstring& target) {
             // Wine 8 answers TRUE and makes nothing: only a link that is there counts.
             return ::CreateSymbolicLinkW(link.c_str(), target.c_str(), 0x2 /* unprivileged */) &&
                    win32::PathExists(link);
         }},
    };
    for (const auto& c : cases) {
        const std::wstring victim = folder + L"\\victim.txt";
        ASSERT_TRUE(rig::WriteFileBytes(victim, "victim"));
        if (!c.make(Snapshot(), victim)) {
            std::printf("no %s here\n", c.what);
            continue;
        }
        auto ctx = Context();
        const SnapshotCheck check = SaveSettingsSnapshot(ctx);
        EXPECT_TRUE(check.failure.empty()) << c.what << ": " << rig::ToUtf8(check.failure);
        EXPECT_EQ(rig::ReadFileBytes(victim), "victim") << c.what;
        EXPECT_TRUE(rig::FileHasSnapshot(Snapshot())) << c.what;
        rig::WaitForRecords(log, L"opened", 1);
        ::DeleteFileW(Snapshot().c_str());
        ::DeleteFileW(victim.c_str());
    }
}

// Each way the snapshot can fail, answered No and Yes.
struct FailingSnapshot {
    const char* name;
    const wchar_t* why;
    const wchar_t* fakeFail;      // TOLVARO_FAKE_FAIL
    const wchar_t* fakeSnapshot;  // TOLVARO_FAKE_SNAPSHOT
    enum Obstacle { None, HeldOpen, Folder } obstacle;
    bool yes;
};

void PrintTo(const FailingSnapshot& c, std::ostream* os) { *os << c.name << (c.yes ? " Yes" : " No"); }

class SnapshotFails : public EngineOnWine, public ::testing::WithParamInterface<FailingSnapshot> {};

TEST_P(SnapshotFails, AsksBeforeAnyResetNoLeavesEveryToolUnstartedYesGoesOn) {
    const FailingSnapshot& c = GetParam();
    rig::ScopedEnv fail{L"TOLVARO_FAKE_FAIL", c.fakeFail};
    rig::ScopedEnv how{L"TOLVARO_FAKE_SNAPSHOT", c.fakeSnapshot};
    win32::UniqueHandle held;
    if (c.obstacle == FailingSnapshot::HeldOpen) {
        ASSERT_TRUE(rig::WriteFileBytes(Snapshot(), "old settings"));
        held.reset(::CreateFileW(Snapshot().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
    }
    if (c.obstacle == FailingSnapshot::Folder) {
        ASSERT_TRUE(::CreateDirectoryW(Snapshot().c_str(), nullptr));
    }

    auto ctx = Context();
    // Long enough for a fake to start and end on a busy machine; the fake that sleeps sleeps far longer.
    ctx.snapshotTimeoutMs = 10000;
    RecordingConsent consent;
    consent.answer = c.yes;
    const RunReport report = RunResetCommands(ctx, consent);
    held.reset();

    ASSERT_EQ(consent.asked.size(), 1u);
    EXPECT_EQ(consent.asked[0].rfind(c.why, 0), 0u) << rig::ToUtf8(consent.asked[0]);
    EXPECT_TRUE(IsFailure(report.steps.at(0).result));
    EXPECT_EQ(report.stopped, !c.yes);
    std::vector<rig::Record> resets;
    for (const auto& start : Starts())
        if (start[1] != L"notepad" && start[4] != L"ipconfig /all") resets.push_back(start);
    if (!c.yes) {
        EXPECT_EQ(report.steps.size(), 1u);
        EXPECT_TRUE(resets.empty()) << rig::ToUtf8(resets[0][4]);
    } else {
        EXPECT_EQ(report.steps.size(), 32u);
        ASSERT_EQ(resets.size(), 30u);  // all but proxycfg, which this Windows lacks
        EXPECT_LT(consent.askedAt, resets[0].time);
    }
    if (c.obstacle == FailingSnapshot::Folder) {
        EXPECT_TRUE(win32::IsFolder(Snapshot()));  // reported, never deleted
    }
    if (c.obstacle == FailingSnapshot::HeldOpen) {
        EXPECT_EQ(rig::ReadFileBytes(Snapshot()), "old settings");
    }
    // The editor opens only on what ipconfig wrote into the file made anew.
    const bool shown = c.fakeFail[0] != L'\0';
    EXPECT_EQ(rig::WaitForRecords(log, L"opened", 1, shown ? 10000 : 1000).size(), shown ? 1u : 0u);
}

std::vector<FailingSnapshot> FailingSnapshots() {
    const FailingSnapshot cases[] = {
        {"HeldOpen", L"the file could not be written (", L"", L"", FailingSnapshot::HeldOpen, false},
        {"Folder", L"the file could not be written (a folder of that name is in the way)", L"", L"",
         FailingSnapshot::Folder, false},
        {"ExitsNonZero", L"ipconfig ended with an error (exit code 7)", L"/all", L"", FailingSnapshot::None, false},
        {"SleepsPastTheTimeOut", L"ipconfig did not finish in time", L"", L"40000", FailingSnapshot::None, false},
        {"WritesNothing", L"ipconfig wrote nothing", L"", L"none", FailingSnapshot::None, false},
    };
    std::vector<FailingSnapshot> all;
    for (const bool yes : {false, true}) {
        for (FailingSnapshot c : cases) {
            c.yes = yes;
            all.push_back(c);
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapshotFails, ::testing::ValuesIn(FailingSnapshots()), [](const auto& info) {
    return std::string(info.param.name) + (info.param.yes ? "Yes" : "No");
});

// netsh writes its log into the program folder, as administrator: never through a link.
TEST_F(EngineOnWine, NetshNeverWritesItsLogThroughALink) {
    const std::wstring logFile = folder + L"\\RESETIP.LOG";
    const std::wstring entry = L"netsh interface ip reset \"" + logFile + L"\"";
    const std::wstring victim = folder + L"\\victim.txt";
    const std::string line = TOLVARO_NETSH_LOG_LINE "\r\n";
    ASSERT_TRUE(rig::WriteFileBytes(victim, "victim"));
    auto ctx = Context();

    // A hard link: the name goes, the file it shared stays as it was, and netsh writes a log of its own.
    ASSERT_TRUE(::CreateHardLinkW(logFile.c_str(), victim.c_str(), nullptr));
    EXPECT_EQ(RunAndWait(ctx, entry).result, StepResult::Done);
    EXPECT_EQ(rig::ReadFileBytes(victim), "victim");
    EXPECT_EQ(rig::ReadFileBytes(logFile), line);

    // A plain log of an earlier run stays for netsh, which adds to it.
    ASSERT_TRUE(::DeleteFileW(logFile.c_str()));
    ASSERT_TRUE(rig::WriteFileBytes(logFile, "earlier\r\n"));
    EXPECT_EQ(RunAndWait(ctx, entry).result, StepResult::Done);
    EXPECT_EQ(rig::ReadFileBytes(logFile), "earlier\r\n" + line);
    ASSERT_TRUE(::DeleteFileW(logFile.c_str()));

    // A folder: reported, never deleted, and this step alone not run.
    ASSERT_TRUE(::CreateDirectoryW(logFile.c_str(), nullptr));
    const StepOutcome blocked = RunAndWait(ctx, entry);
    EXPECT_EQ(blocked.result, StepResult::LogInTheWay);
    EXPECT_EQ(DescribeResult(blocked), L"not run: a folder has the name of its log");
    EXPECT_TRUE(win32::IsFolder(logFile));
    EXPECT_EQ(Starts().size(), 2u);
    EXPECT_EQ(rig::RecordsOf(log, L"log").size(), 2u);
}

// While its hold lasts (the whole of netsh's run), a log's name can be neither
// removed, nor renamed, nor replaced, and the tool can still open it to write.
TEST_F(EngineOnWine, AHeldLogCannotBeRemovedRenamedOrReplacedYetTheToolCanWriteIt) {
    const std::wstring logFile = folder + L"\\RESETIP.LOG";
    const std::wstring other = folder + L"\\other.txt";
    ASSERT_TRUE(rig::WriteFileBytes(other, "other"));
    const HeldLog held = processes.HoldLog(logFile);
    ASSERT_EQ(held.state, NameState::Clear);
    ASSERT_TRUE(held.hold);
    EXPECT_FALSE(::DeleteFileW(logFile.c_str()));
    EXPECT_FALSE(::MoveFileExW(other.c_str(), logFile.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(::MoveFileExW(logFile.c_str(), (folder + L"\\moved.log").c_str(), 0));
    EXPECT_EQ(rig::ReadFileBytes(other), "other");
    // The tool's own open, to write, as the fake makes it.
    win32::UniqueHandle tool{::CreateFileW(logFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr)};
    EXPECT_TRUE(tool);
}

}  // namespace
}  // namespace tolvaro::engine
