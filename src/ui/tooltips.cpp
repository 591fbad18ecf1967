#include "ui/tooltips.h"

#include <commctrl.h>

#include <string>

#include "platform/win32/debug_log.h"
#include "platform/win32/product_identity_win32.h"

namespace tolvaro::ui {
namespace {

TOOLINFOW ToolOf(HWND owner, HWND tool) {
    TOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    return info;
}

}  // namespace

HWND CreateTooltipWindow(HWND owner) {
    return TOLVARO_LOG_IF_FALSE(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                                  WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                                  win32::ModuleInstance(), nullptr));
}

void SetToolText(HWND tooltip, HWND owner, HWND tool, std::wstring_view text) {
    std::wstring tip(text);
    TOOLINFOW info = ToolOf(owner, tool);
    TOOLINFOW known = info;
    const bool added = ::SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&known)) != FALSE;
    info.uFlags = TTF_IDISHWND;
    info.lpszText = tip.data();
    ::SendMessageW(tooltip, added ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void RelayToTooltip(HWND tooltip, HWND tool, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < WM_MOUSEMOVE || message > WM_MBUTTONDBLCLK) return;  // the only ones a tip takes
    MSG relayed{};
    relayed.hwnd = tool;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    ::SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void Tooltips::Set(HWND owner, HWND control, std::wstring_view text) {
    if (!window_) window_.reset(CreateTooltipWindow(owner));
    if (window_) SetToolText(window_.get(), owner, control, text);
}

void Tooltips::Relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam) const {
    if (window_) RelayToTooltip(window_.get(), control, message, wParam, lParam);
}

}  // namespace tolvaro::ui
