#pragma once
// A VARIANT of its own, cleared at the end of its scope (a BSTR or an object
// in it is freed), for the shell's and the script host's automation calls.
#include <windows.h>
#include <oleauto.h>

#include <string>

#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::win32 {

class Variant {
public:
    Variant() { value_.vt = VT_EMPTY; }
    // Empty when the text could not be copied.
    explicit Variant(const std::wstring& text) {
        value_.bstrVal = deferred::SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
        value_.vt = value_.bstrVal ? VT_BSTR : VT_EMPTY;
    }
    explicit Variant(int number) {
        value_.vt = VT_I4;
        value_.lVal = number;
    }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { deferred::VariantClear(&value_); }

    VARIANT* get() { return &value_; }
    const VARIANT& value() const { return value_; }
    // Hands an object result over to its owner.
    void MoveObjectTo(ComPtr<IDispatch>& owner) {
        if (value_.vt != VT_DISPATCH || !value_.pdispVal) return;
        *owner.put() = value_.pdispVal;
        value_.vt = VT_EMPTY;
        value_.pdispVal = nullptr;
    }

private:
    VARIANT value_{};
};

}  // namespace tolvaro::win32
