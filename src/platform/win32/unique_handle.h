#pragma once
// Move-only owners for the handle kinds the program uses, so that every
// handle is closed by scope and an early return cannot leak one.
#include <windows.h>
#include <objbase.h>

#include <utility>

namespace tolvaro::win32 {

template <typename Traits>
class Unique {
public:
    using handle_type = typename Traits::handle_type;
    Unique() = default;
    explicit Unique(handle_type h) : h_(h) {}
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
    Unique(Unique&& other) noexcept : h_(other.release()) {}
    Unique& operator=(Unique&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Unique() { reset(); }

    handle_type get() const { return h_; }
    explicit operator bool() const { return Traits::IsValid(h_); }
    handle_type release() { return std::exchange(h_, Traits::Invalid()); }
    void reset(handle_type h = Traits::Invalid()) {
        if (Traits::IsValid(h_)) Traits::Close(h_);
        h_ = h;
    }
    handle_type* put() {
        reset();
        return &h_;
    }

private:
    handle_type h_ = Traits::Invalid();
};

struct KernelHandleTraits {
    using handle_type = HANDLE;
    static HANDLE Invalid() { return nullptr; }
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { ::CloseHandle(h); }
};

// A handle whose "none" is null, closed by that call.
template <typename Handle, auto CloseCall>
struct NullHandleTraits {
    using handle_type = Handle;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle h) { return h != nullptr; }
    static void Close(Handle h) { CloseCall(h); }
};

// A font, brush, bitmap or pen, kept as its own type.
template <typename Handle>
using GdiObjectTraits = NullHandleTraits<Handle, &::DeleteObject>;

// A window that its owner may already have destroyed (a tooltip is owned by
// the top-level window and may be gone first).
struct WindowTraits {
    using handle_type = HWND;
    static HWND Invalid() { return nullptr; }
    static bool IsValid(HWND h) { return h != nullptr; }
    static void Close(HWND h) {
        if (::IsWindow(h)) ::DestroyWindow(h);
    }
};

using UniqueHandle = Unique<KernelHandleTraits>;
using UniqueModule = Unique<NullHandleTraits<HMODULE, &::FreeLibrary>>;
using UniqueService = Unique<NullHandleTraits<SC_HANDLE, &::CloseServiceHandle>>;
using UniqueFont = Unique<GdiObjectTraits<HFONT>>;
using UniqueBrush = Unique<GdiObjectTraits<HBRUSH>>;
using UniqueBitmap = Unique<GdiObjectTraits<HBITMAP>>;
using UniquePen = Unique<GdiObjectTraits<HPEN>>;
using UniqueMenu = Unique<NullHandleTraits<HMENU, &::DestroyMenu>>;
using UniqueGlobalMemory = Unique<NullHandleTraits<HGLOBAL, &::GlobalFree>>;
using UniqueWindow = Unique<WindowTraits>;

// The objects selected into a device context for one scope: each Select
// keeps what it replaced, and it all goes back, the last first, at the end.
class DcSelections {
public:
    explicit DcSelections(HDC dc) : dc_(dc) {}
    DcSelections(const DcSelections&) = delete;
    DcSelections& operator=(const DcSelections&) = delete;
    ~DcSelections() { PutBack(); }

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    void Select(HGDIOBJ object) {
        if (!dc_ || count_ == kMost) return;
        if (const HGDIOBJ old = ::SelectObject(dc_, object)) old_[count_++] = old;
    }

protected:
    void PutBack() {
        while (count_ > 0) ::SelectObject(dc_, old_[--count_]);
    }
    HDC dc_;

private:
    static constexpr int kMost = 4;
    HGDIOBJ old_[kMost] = {};
    int count_ = 0;
};

// A window's device context (the screen's for no window), released at the end of the scope.
class WindowDc final : public DcSelections {
public:
    explicit WindowDc(HWND window) : DcSelections(::GetDC(window)), window_(window) {}
    ~WindowDc() {
        PutBack();
        if (dc_) ::ReleaseDC(window_, dc_);
    }

private:
    HWND window_;
};

// A memory device context like another, deleted at the end of the scope.
class MemoryDc final : public DcSelections {
public:
    explicit MemoryDc(HDC like) : DcSelections(::CreateCompatibleDC(like)) {}
    ~MemoryDc() {
        PutBack();
        if (dc_) ::DeleteDC(dc_);
    }
};

// Owns one COM interface pointer.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller holds (a new object's first).
    explicit ComPtr(T* adopted) : p_(adopted) {}
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ~ComPtr() { reset(); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T** put() {
        reset();
        return &p_;
    }
    void reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }

private:
    T* p_ = nullptr;
};

}  // namespace tolvaro::win32
