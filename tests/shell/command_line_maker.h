#pragma once
// Command lines made at random, for the tests of the argument rule: natively
// thousands of them through the dispatch, under Wine a few dozen through the
// real program.
#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "shell/dispatch.h"

namespace tolvaro::shell {

// Command lines as a shortcut, a script or a careless hand may write them.
class CommandLineMaker {
public:
    // The same seed makes the same lines; none is longer than maxLength.
    explicit CommandLineMaker(unsigned seed, std::size_t maxLength = 100000) : maxLength_(maxLength), random_(seed) {}

    struct Made {
        std::wstring line;
        StartAction action;  // what the line asks for, known from how it was made
    };

    Made Next() {
        for (;;)
            if (Made made = Any(); made.line.size() <= maxLength_) return made;
    }

private:
    Made Any() {
        const std::size_t kind = Pick(3);
        if (kind == 0) {  // a switch exactly, between blanks
            const auto& [text, action] = kSwitches[Pick(kSwitches.size())];
            return {Path() + Separator() + Blanks() + std::wstring(text) + Blanks(), action};
        }
        if (kind == 1) return {Path() + Separator() + Blanks() + Mutated() + Blanks(), StartAction::MainWindow};
        return {Path() + Separator() + Noise(), StartAction::MainWindow};
    }

    static constexpr std::array<std::pair<std::wstring_view, StartAction>, 4> kSwitches{{
        {L"/link", StartAction::StartMenuShortcut},
        {L"/linkdesk", StartAction::DesktopShortcut},
        {L"/matz", StartAction::Credits},
        {L"/about", StartAction::About},
    }};
    // Lookalikes among them: Cyrillic a, e, i, o, dotless i, capital I with a dot, sharp s.
    static constexpr std::wstring_view kForeign = L"\u0430\u0435\u0456\u043E\u0131\u0130\u00DF\u00E9\u00D6\u4E2D";

    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    std::wstring Path() {
        const wchar_t* paths[] = {L"\"C:\\Program Files\\Tol varo\\Tolvaro.exe\"", L"C:\\Tools\\Tolvaro.exe",
                                  L"Tolvaro", L"  \"D:\\Tolvaro.EXE\""};
        return paths[Pick(4)];
    }
    // One blank or more after the path.
    std::wstring Separator() { return L" " + Blanks(); }
    std::wstring Blanks() {
        std::wstring blanks;
        for (std::size_t n = Pick(4); n > 0; --n) blanks += Pick(2) ? L' ' : L'\t';
        return blanks;
    }
    wchar_t OtherThan(wchar_t c) {
        for (;;) {
            wchar_t other;
            switch (Pick(5)) {
                case 0: other = static_cast<wchar_t>(L'a' + Pick(26)); break;
                case 1: other = static_cast<wchar_t>(L'A' + Pick(26)); break;
                case 2: other = kForeign[Pick(kForeign.size())]; break;
                case 3: other = Pick(2) ? L' ' : L'\t'; break;
                default: other = L"\"/0-."[Pick(5)]; break;
            }
            if (other != c) return other;
        }
    }
    wchar_t NotBlank() {
        for (;;)
            if (const wchar_t c = OtherThan(L' '); c != L'\t') return c;
    }
    // A switch with one letter changed, its case changed, quoted, or with more text.
    std::wstring Mutated() {
        std::wstring text(kSwitches[Pick(kSwitches.size())].first);
        switch (Pick(5)) {
            case 0: {
                const std::size_t at = 1 + Pick(text.size() - 1);
                text[at] = OtherThan(text[at]);
                break;
            }
            case 1: {
                const std::size_t at = 1 + Pick(text.size() - 1);
                text[at] = static_cast<wchar_t>(text[at] - L'a' + L'A');
                break;
            }
            case 2: text = L"\"" + text + L"\""; break;
            case 3: text += NotBlank() + std::wstring(Pick(3), L'x'); break;
            default: text = Pick(2) ? L"/" + text : L"-" + text.substr(1); break;
        }
        return text;
    }
    // Anything: letters of any kind, blanks, quotes and slashes, now and then very long.
    std::wstring Noise() {
        const std::size_t length = Pick(20) == 0 ? 30000 + Pick(70000) : Pick(40);
        std::wstring text;
        for (std::size_t i = 0; i < length; ++i) text += OtherThan(L'\0');
        return text;
    }

    std::size_t maxLength_;
    std::mt19937 random_;
};

}  // namespace tolvaro::shell
