/*
 * Shows modal boxes under the application title: Ask and Tell share ShowMessageBox, which turns
 * the kind into MessageBoxW flags, and only Ask looks at the answer.
 */
#include "ui/message_box.h"

#include <string>

namespace tolvaro::ui {
namespace {

UINT TypeOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::Question: return MB_ICONINFORMATION | MB_YESNO;
        case BoxKind::Report: return MB_ICONEXCLAMATION | MB_OK;
        case BoxKind::Information: return MB_ICONINFORMATION | MB_OK;
        case BoxKind::Error: return MB_ICONERROR | MB_OK;
        case BoxKind::Confirmation: return MB_OK;
    }
    return MB_OK;
}

int ShowMessageBox(HWND owner, BoxKind kind, std::wstring_view text) {
    // MessageBoxW needs terminated strings, which a view does not promise.
    const std::wstring body(text), title(kApplicationTitle);
    return ::MessageBoxW(owner, body.c_str(), title.c_str(), TypeOf(kind));
}

}  // namespace

// A box that could not be shown returns 0, which counts as No.
bool Ask(HWND owner, std::wstring_view question) { return ShowMessageBox(owner, BoxKind::Question, question) == IDYES; }

void Tell(HWND owner, BoxKind kind, std::wstring_view message) { ShowMessageBox(owner, kind, message); }

}  // namespace tolvaro::ui
