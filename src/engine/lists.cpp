#include "engine/lists.h"

#include <string_view>

#include "platform/text.h"

namespace tolvaro::engine {
namespace {

// The folder is quoted: under "C:\Program Files" netsh refuses an unquoted path.
std::wstring WithLog(const wchar_t* command, const std::wstring& folder, const wchar_t* log) {
    // Nothing is put between the two parts, so the command must bring its own trailing space.
    // LogFileOf also relies on that space before the opening quote.
    return std::wstring(command) + Quoted(JoinPath(folder, log));
}

}  // namespace

// Order matters: "ipconfig /release" gives up the addresses that "/renew" then asks for again, and
// RunResetCommands saves the old settings before the first entry runs. The case of nbtstat's
// switches counts too: -R reloads the name cache, while -r only lists statistics.
EntryList BuildResetCommandList(const std::wstring& programFolder) {
    return {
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
        WithLog(L"netsh interface ip reset ", programFolder, L"RESETIP.LOG"),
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
}

// Adds the TCP globals, netcfg and bitsadmin to the shorter list. Its two logged entries name the
// same file, so one log path can come back twice from LogFileOf.
EntryList BuildFullCommandList(const std::wstring& programFolder) {
    return {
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
        WithLog(L"netsh int ip reset ", programFolder, L"resetip.log"),
        L"netsh winsock reset",
        L"netsh winhttp reset proxy",
        L"netsh winsock reset catalog",
        WithLog(L"netsh interface ip reset ", programFolder, L"resetip.log"),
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
}

std::wstring LogFileOf(const std::wstring& entry) {
    // The size test comes first: back() on an empty entry is undefined, and size() - 2 below would
    // wrap.
    if (entry.size() < 2 || entry.back() != L'"') return {};
    // The last space followed by a quote opens the path. Spaces inside the folder do not match, as
    // no quote follows them.
    const auto open = entry.rfind(L" \"", entry.size() - 2);
    if (open == std::wstring::npos) return {};
    // Skips the space and both quotes. For netsh x "C:\a" the size is 14 and the space is at 7, so
    // 4 characters from 9 on give C:\a.
    return entry.substr(open + 2, entry.size() - open - 3);
}

ResetAtRestart CompletedAtRestart(const std::wstring& entry) {
    const std::wstring_view line = entry;
    if (line.starts_with(L"netsh winsock reset")) return ResetAtRestart::Winsock;
    for (const wchar_t* ip : {L"netsh int ip reset", L"netsh interface ip reset", L"netsh interface ipv4 reset",
                              L"netsh interface ipv6 reset"})
        if (line.starts_with(ip)) return ResetAtRestart::Ip;
    return ResetAtRestart::None;
}

// The same order serves for stopping and for starting. Names that a Windows does not have end as
// NotInstalled, which is no failure.
EntryList BuildRestartServiceList() {
    return {L"ALG",     L"wscsvc",  L"wuauserv", L"NtLmSsp",  L"TermService",
            L"LanmanWorkstation",   L"LanmanServer",         L"DnsCache",
            L"Dhcp",    L"BITS",    L"Netman",   L"Nla",      L"Messenger",
            L"Browser", L"TapiSrv", L"NetLogon", L"LmHosts",  L"WZCSVC",
            L"HTTPFilter",          L"Rsvp"};
}

// The 20 names of the restart list plus PlugPlay and RasMan, with TapiSrv twice: 23 entries.
// Asking again for a state already reached counts as AlreadyInState.
EntryList BuildFullServiceList() {
    return {L"PlugPlay",   L"RasMan",   L"TapiSrv",  L"ALG",          L"BITS",
            L"Browser",    L"Dhcp",     L"DnsCache", L"HTTPFilter",   L"LanmanServer",
            L"LanmanWorkstation",       L"LmHosts",  L"Messenger",    L"NetLogon",
            L"Netman",     L"Nla",      L"NtLmSsp",  L"Rsvp",         L"TapiSrv",
            L"TermService", L"WZCSVC",  L"wscsvc",   L"wuauserv"};
}

}  // namespace tolvaro::engine
