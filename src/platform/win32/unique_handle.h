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

struct ServiceHandleTraits {
    using handle_type = SC_HANDLE;
    static SC_HANDLE Invalid() { return nullptr; }
    static bool IsValid(SC_HANDLE h) { return h != nullptr; }
    static void Close(SC_HANDLE h) { ::CloseServiceHandle(h); }
};

struct GdiObjectTraits {
    using handle_type = HGDIOBJ;
    static HGDIOBJ Invalid() { return nullptr; }
    static bool IsValid(HGDIOBJ h) { return h != nullptr; }
    static void Close(HGDIOBJ h) { ::DeleteObject(h); }
};

struct ModuleTraits {
    using handle_type = HMODULE;
    static HMODULE Invalid() { return nullptr; }
    static bool IsValid(HMODULE h) { return h != nullptr; }
    static void Close(HMODULE h) { ::FreeLibrary(h); }
};

struct MenuTraits {
    using handle_type = HMENU;
    static HMENU Invalid() { return nullptr; }
    static bool IsValid(HMENU h) { return h != nullptr; }
    static void Close(HMENU h) { ::DestroyMenu(h); }
};

using UniqueHandle = Unique<KernelHandleTraits>;
using UniqueModule = Unique<ModuleTraits>;
using UniqueService = Unique<ServiceHandleTraits>;
using UniqueGdiObject = Unique<GdiObjectTraits>;
using UniqueMenu = Unique<MenuTraits>;

// Owns one COM interface pointer.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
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
