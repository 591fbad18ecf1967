#include "shell/dispatch.h"

#include <gtest/gtest.h>

namespace tolvaro::shell {
namespace {

TEST(Dispatch, ArgumentTextFollowsTheProgramPath) {
    struct Case { const wchar_t* line; const wchar_t* argument; };
    const Case cases[] = {
        {L"", L""},
        {L"Tolvaro.exe", L""},
        {L"C:\\Tools\\Tolvaro.exe /link", L"/link"},
        {L"\"C:\\Program Files\\Tolvaro\\Tolvaro.exe\" /about", L"/about"},
        {L"\"C:\\Program Files\\Tolvaro\\Tolvaro.exe\"/matz", L"/matz"},
        {L"\"C:\\Program Files\\Tolvaro\\Tolvaro.exe\"   /linkdesk \t", L"/linkdesk"},
        {L"Tolvaro.exe /link extra", L"/link extra"},
        {L"\"C:\\unclosed quote /link", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgumentText(c.line), c.argument) << c.line;
}

TEST(Dispatch, SwitchesMatchWholeExactAndCaseSensitive) {
    struct Case { const wchar_t* argument; StartAction action; };
    const Case cases[] = {
        {L"/link", StartAction::StartMenuShortcut},
        {L"/linkdesk", StartAction::DesktopShortcut},
        {L"/matz", StartAction::Credits},
        {L"/about", StartAction::About},
        {L"", StartAction::MainWindow},
        {L"/LINK", StartAction::MainWindow},
        {L"/About", StartAction::MainWindow},
        {L"/link extra", StartAction::MainWindow},
        {L"/linkdes", StartAction::MainWindow},
        {L"link", StartAction::MainWindow},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseAction(c.argument), c.action) << c.argument;
}

}  // namespace
}  // namespace tolvaro::shell
