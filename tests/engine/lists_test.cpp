#include "engine/lists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaro::engine {
namespace {

const std::wstring kFolder = L"C:\\Program Files\\Tolvaro";

std::vector<std::size_t> PositionsOf(const EntryList& list, const std::wstring& entry) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == entry) positions.push_back(i + 1);
    return positions;
}

bool Has(const EntryList& list, const std::wstring& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST(Lists, LengthsEndsAndDoubledEntries) {
    const auto reset = BuildResetCommandList(kFolder);
    const auto full = BuildFullCommandList(kFolder);
    const auto restart = BuildRestartServiceList();
    const auto fullServices = BuildFullServiceList();
    EXPECT_EQ(reset.size(), 31u);
    EXPECT_EQ(full.size(), 40u);
    EXPECT_EQ(restart.size(), 20u);
    EXPECT_EQ(fullServices.size(), 23u);

    EXPECT_EQ(reset.front(), L"proxycfg -d");
    EXPECT_EQ(reset.back(), L"ipconfig /registerdns");
    EXPECT_EQ(full[1], L"netcfg -d");
    EXPECT_EQ(full.back(), L"ipconfig /registerdns");
    EXPECT_EQ(restart.front(), L"ALG");
    EXPECT_EQ(restart.back(), L"Rsvp");
    EXPECT_EQ(fullServices.front(), L"PlugPlay");
    EXPECT_EQ(fullServices.back(), L"wuauserv");

    EXPECT_EQ(PositionsOf(reset, L"netsh routing reset"), (std::vector<std::size_t>{14, 27}));
    EXPECT_EQ(PositionsOf(full, L"netsh routing reset"), (std::vector<std::size_t>{23}));
    EXPECT_EQ(PositionsOf(fullServices, L"TapiSrv"), (std::vector<std::size_t>{3, 19}));
    EXPECT_EQ(PositionsOf(restart, L"TapiSrv"), (std::vector<std::size_t>{15}));
    EXPECT_EQ(PositionsOf(reset, L"ipconfig /release"), (std::vector<std::size_t>{28}));
    EXPECT_EQ(PositionsOf(full, L"ipconfig /release"), (std::vector<std::size_t>{37}));
}

TEST(Lists, EntriesThatOnlyOneListHas) {
    const auto reset = BuildResetCommandList(kFolder);
    const auto full = BuildFullCommandList(kFolder);
    struct Case { std::wstring entry; bool inReset, inFull; };
    const Case cases[] = {
        {L"netsh int ip reset", true, false},
        {L"netcfg -d", false, true},
        {L"netsh int tcp set global rss=default", false, true},
        {L"netsh int tcp set global cong=default", false, true},
        {L"netsh advfirewall reset set allprofiles state ON", false, true},
        {L"bitsadmin /Reset /Allusers", false, true},
        {L"nbtstat -RR", true, true},
        {L"netsh winsock reset catalog", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Has(reset, c.entry), c.inReset) << std::string(c.entry.begin(), c.entry.end());
        EXPECT_EQ(Has(full, c.entry), c.inFull) << std::string(c.entry.begin(), c.entry.end());
    }
    EXPECT_EQ(std::count_if(full.begin(), full.end(),
                            [](const std::wstring& e) { return e.rfind(L"netsh int tcp set global", 0) == 0; }),
              7);

    const auto restart = BuildRestartServiceList();
    const auto fullServices = BuildFullServiceList();
    for (const wchar_t* name : {L"PlugPlay", L"RasMan"}) {
        EXPECT_FALSE(Has(restart, name));
        EXPECT_TRUE(Has(fullServices, name));
    }
    // Every restart-list service is also in the full list, in another order.
    for (const auto& name : restart) EXPECT_TRUE(Has(fullServices, name));
}

TEST(Lists, ComposedEntriesQuoteAFolderWithBlanks) {
    const auto reset = BuildResetCommandList(kFolder);
    const auto full = BuildFullCommandList(kFolder);
    EXPECT_EQ(reset[21], L"netsh interface ip reset \"C:\\Program Files\\Tolvaro\\RESETIP.LOG\"");
    EXPECT_EQ(full[26], L"netsh int ip reset \"C:\\Program Files\\Tolvaro\\resetip.log\"");
    EXPECT_EQ(full[30], L"netsh interface ip reset \"C:\\Program Files\\Tolvaro\\resetip.log\"");
    // A drive root keeps its one backslash.
    EXPECT_EQ(BuildResetCommandList(L"D:\\")[21], L"netsh interface ip reset \"D:\\RESETIP.LOG\"");
}

}  // namespace
}  // namespace tolvaro::engine
