// Each list pinned once, entry by entry, in its order; the other tests take
// the lists from here on trust.
#include "engine/lists.h"

#include <gtest/gtest.h>

namespace tolvaro::engine {
namespace {

// The blank in the path makes the quotes around a composed log path matter: without them the path
// would split into two arguments. It ends without a backslash, so the builders have to add one
// before the log's name.
const std::wstring kFolder = L"C:\\Program Files\\Tolvaro";

// Equality covers length, order and spelling, so an entry lost, doubled, moved or changed in case
// fails here. "netsh routing reset" stands at indexes 13 and 26 on purpose of this check: dropping
// duplicates would break the count of 31 that later tests rely on.
TEST(Lists, ResetCommandList) {
    const EntryList expected{
        L"proxycfg -d",
        L"netsh rpc reset",
        L"netsh winhttp reset",
        L"netsh advfirewall reset",
        L"netsh nap reset",
        L"netsh nap client reset hash",
        L"netsh nap client reset csp",
        L"netsh nap client reset configuration",
        L"netsh nap client reset userinterface",
        L"netsh interface reset all",
        L"netsh pushd",
        L"netsh http flush",
        L"netsh firewall reset",
        L"netsh routing reset",
        L"netsh int reset all",
        L"netsh ip all",
        L"netsh int tcp reset",
        L"netsh int ip reset",
        L"netsh winsock reset",
        L"netsh winhttp reset proxy",
        L"netsh winsock reset catalog",
        L"netsh interface ip reset \"C:\\Program Files\\Tolvaro\\RESETIP.LOG\"",
        L"netsh interface ipv4 reset",
        L"netsh interface ipv6 reset",
        L"nbtstat -R",
        L"nbtstat -RR",
        L"netsh routing reset",
        L"ipconfig /release",
        L"ipconfig /renew",
        L"ipconfig /flushdns",
        L"ipconfig /registerdns",
    };
    EXPECT_EQ(BuildResetCommandList(kFolder), expected);
}

// Forty entries, with composed ones at indexes 26 and 30, both in the small spelling resetip.log.
// The shorter list has a single one, at 21, in capitals, and its plain "netsh int ip reset"
// carries no path.
TEST(Lists, FullCommandList) {
    const EntryList expected{
        L"proxycfg -d",
        L"netcfg -d",
        L"netsh int tcp set global rss=default",
        L"netsh int tcp set global chimney=default",
        L"netsh int tcp set global autotuninglevel=normal",
        L"netsh int tcp set global congestionprovider=default",
        L"netsh int tcp set global ecncapability=default",
        L"netsh int tcp set global timestamps=default",
        L"netsh int tcp set global cong=default",
        L"netsh rpc reset",
        L"netsh winhttp reset",
        L"netsh advfirewall reset",
        L"netsh advfirewall reset set allprofiles state ON",
        L"netsh nap reset",
        L"netsh nap client reset hash",
        L"netsh nap client reset csp",
        L"netsh nap client reset configuration",
        L"netsh nap client reset userinterface",
        L"netsh interface reset all",
        L"netsh pushd",
        L"netsh http flush",
        L"netsh firewall reset",
        L"netsh routing reset",
        L"netsh int reset all",
        L"netsh ip all",
        L"netsh int tcp reset",
        L"netsh int ip reset \"C:\\Program Files\\Tolvaro\\resetip.log\"",
        L"netsh winsock reset",
        L"netsh winhttp reset proxy",
        L"netsh winsock reset catalog",
        L"netsh interface ip reset \"C:\\Program Files\\Tolvaro\\resetip.log\"",
        L"netsh interface ipv4 reset",
        L"netsh interface ipv6 reset",
        L"bitsadmin /Reset /Allusers",
        L"nbtstat -R",
        L"nbtstat -RR",
        L"ipconfig /release",
        L"ipconfig /renew",
        L"ipconfig /flushdns",
        L"ipconfig /registerdns",
    };
    EXPECT_EQ(BuildFullCommandList(kFolder), expected);
}

// Twenty names; the restart walks them once to stop and once to start, hence the 40 steps its own
// test expects.
TEST(Lists, RestartServiceList) {
    const EntryList expected{L"ALG",     L"wscsvc",    L"wuauserv", L"NtLmSsp",  L"TermService",
                             L"LanmanWorkstation",     L"LanmanServer",         L"DnsCache",
                             L"Dhcp",    L"BITS",      L"Netman",   L"Nla",      L"Messenger",
                             L"Browser", L"TapiSrv",   L"NetLogon", L"LmHosts",  L"WZCSVC",
                             L"HTTPFilter",            L"Rsvp"};
    EXPECT_EQ(BuildRestartServiceList(), expected);
}

// TapiSrv stands at indexes 2 and 18, so 23 entries name 22 services. Each entry is a step of its
// own, which is why a failing start of TapiSrv is reported twice.
TEST(Lists, FullServiceList) {
    const EntryList expected{L"PlugPlay",   L"RasMan",   L"TapiSrv",  L"ALG",        L"BITS",
                             L"Browser",    L"Dhcp",     L"DnsCache", L"HTTPFilter", L"LanmanServer",
                             L"LanmanWorkstation",       L"LmHosts",  L"Messenger",  L"NetLogon",
                             L"Netman",     L"Nla",      L"NtLmSsp",  L"Rsvp",       L"TapiSrv",
                             L"TermService", L"WZCSVC",  L"wscsvc",   L"wuauserv"};
    EXPECT_EQ(BuildFullServiceList(), expected);
}

// The folder already ends in its backslash here, and a second one would give "D:\\RESETIP.LOG".
// The indexes 21 and 26 point at composed entries and must move with them if a list changes.
TEST(Lists, ALogAtADriveRootKeepsItsOneBackslash) {
    EXPECT_EQ(BuildResetCommandList(L"D:\\")[21], L"netsh interface ip reset \"D:\\RESETIP.LOG\"");
    EXPECT_EQ(BuildFullCommandList(L"D:\\")[26], L"netsh int ip reset \"D:\\resetip.log\"");
}

TEST(Lists, LogFileOfNamesTheLogOfTheComposedEntriesOnly) {
    for (const auto& list : {BuildResetCommandList(kFolder), BuildFullCommandList(kFolder)}) {
        EntryList logs;
        for (const auto& entry : list)
            if (const auto log = LogFileOf(entry); !log.empty()) logs.push_back(log);
        // The length tells the lists apart: 31 entries mean the capital spelling and one log,
        // otherwise the small spelling and two. A change to a list's length has to be carried into
        // this choice.
        const std::wstring name = list.size() == 31 ? L"RESETIP.LOG" : L"resetip.log";
        EXPECT_EQ(logs, EntryList(list.size() == 31 ? 1 : 2, kFolder + L"\\" + name));
    }
    // Quoting that encloses no name: a lone mark, which is both the first and the last quote of
    // its entry, and a pair with nothing between.
    EXPECT_EQ(LogFileOf(L"\""), L"");
    EXPECT_EQ(LogFileOf(L"netsh \"\""), L"");
}

}  // namespace
}  // namespace tolvaro::engine
