#include "main_window/taskbar_progress.h"

#include "platform/win32/debug_log.h"
#include "platform/win32/system_library.h"

namespace tolvaro::main_window {
namespace {

TBPFLAG FlagOf(engine::ProgressState state) {
    switch (state) {
        case engine::ProgressState::Normal: return TBPF_NORMAL;
        case engine::ProgressState::Error: return TBPF_ERROR;
        case engine::ProgressState::None: break;
    }
    return TBPF_NOPROGRESS;
}

}  // namespace

UINT TaskbarProgress::ButtonCreatedMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarButtonCreated");
    return message;
}

void TaskbarProgress::Attach(HWND window) {
    window_ = window;
    const UINT message = ButtonCreatedMessage();
    if (message == 0) return;
    // The shell runs without elevation: an elevated window hears it only through its filter (Windows 7 on).
    // Declared by the headers only for Windows 7 on, as is MSGFLT_ALLOW (1).
    using Fn = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    constexpr DWORD kAllow = 1;
    const auto allow = win32::ImportedDllExport<Fn>(L"user32.dll", "ChangeWindowMessageFilterEx");
    if (allow) TOLVARO_LOG_IF_FALSE(allow(window, message, kAllow, nullptr));
}

void TaskbarProgress::OnButtonCreated() {
    // A restarted shell has a new button: the list made for the old one is of no use.
    list_.reset();
    listState_ = engine::ProgressState::None;
    if (!com_) com_.emplace();
    // Missing on Vista (no ITaskbarList3) and without a shell: then nothing shows.
    if (FAILED(TOLVARO_LOG_IF_FAILED(win32::deferred::CoCreateInstance(
            CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3, reinterpret_cast<void**>(list_.put())))))
        return;
    if (FAILED(TOLVARO_LOG_IF_FAILED(list_->HrInit()))) {
        list_.reset();
        return;
    }
    Apply();
}

void TaskbarProgress::ShowProgress(const engine::ProgressView& view) {
    view_ = view;
    Apply();
}

void TaskbarProgress::Apply() {
    if (!list_ || !window_) return;
    if (listState_ != view_.state) {
        list_->SetProgressState(window_, FlagOf(view_.state));
        listState_ = view_.state;
    }
    // Set in the error state, the value keeps it; set with no progress, it would show the normal one.
    if (view_.state != engine::ProgressState::None) list_->SetProgressValue(window_, view_.done, view_.total);
}

}  // namespace tolvaro::main_window
