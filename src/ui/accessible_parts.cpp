#include "ui/accessible_parts.h"

#include <objbase.h>
#include <oleacc.h>
#include <oleauto.h>
#include <oleidl.h>

#include <utility>
#include <vector>

#include "platform/win32/debug_log.h"
#include "platform/win32/system_library.h"
#include "ui/window_life.h"

namespace tolvaro::ui {

namespace deferred = win32::deferred;

namespace {

// LresultFromObject marshals through COM, which the window's thread then
// needs; taken on the first question and kept, as readers come back.
void EnsureApartment() { static const win32::ComApartment apartment; }

void SetId(VARIANT& v, long id) {
    v.vt = VT_I4;
    v.lVal = id;
}

// A child id from the standard object, in this object's numbering: after the parts.
void PastParts(VARIANT& v, long parts) {
    if (v.vt == VT_I4 && v.lVal > CHILDID_SELF) v.lVal += parts;
}

HRESULT NoText(BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    return S_FALSE;
}

}  // namespace

// The container's client object: the system's own, with the drawn parts as child
// ids 1..n before its own children, which follow from n+1. It lives as long
// as a client holds it; after Disconnect it answers nothing.
class ContainerAccessible final : public IAccessible, public IOleWindow {
public:
    ContainerAccessible(const AccessibleParts& parts, win32::ComPtr<IAccessible> standard)
        : container_(parts.Container()), source_(&parts), standard_(std::move(standard)) {}
    ContainerAccessible(const ContainerAccessible&) = delete;
    ContainerAccessible& operator=(const ContainerAccessible&) = delete;

    void Disconnect() {
        source_ = nullptr;
        standard_.reset();
    }

    // Nothing here throws but the parts' own answers, which are guarded
    // where they are read (PartOnScreen).

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
        } else if (iid == IID_IOleWindow) {
            *object = static_cast<IOleWindow*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept override {
        return static_cast<ULONG>(::InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() noexcept override {
        const auto left = static_cast<ULONG>(::InterlockedDecrement(&references_));
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: readers call the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) noexcept override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept override {
        return E_NOTIMPL;
    }

    // IOleWindow, by which WindowFromAccessibleObject finds the container.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) noexcept override {
        if (!window) return E_POINTER;
        *window = source_ ? container_ : nullptr;
        return source_ ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) noexcept override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        return source_ ? standard_->get_accParent(parent) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) noexcept override {
        if (!count) return E_POINTER;
        *count = 0;
        if (!source_) return E_FAIL;
        *count = static_cast<LONG>(source_->PartCount()) + StandardCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) noexcept override {
        if (!object) return E_POINTER;
        *object = nullptr;
        return OnPartOrStandard(
            child, [](const OnScreen&) { return S_FALSE; },
            [&](VARIANT id) {
                const HRESULT result = standard_->get_accChild(id, object);
                if (result == S_OK && *object) return result;
                if (*object) std::exchange(*object, nullptr)->Release();
                return id.lVal > CHILDID_SELF && EnumeratedChild(id.lVal, object) ? S_OK : result;
            });
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) noexcept override {
        if (!name) return E_POINTER;
        *name = nullptr;
        return OnPartOrStandard(
            child,
            [&](const OnScreen& part) {
                *name = deferred::SysAllocStringLen(part.name.data(), static_cast<UINT>(part.name.size()));
                return *name ? S_OK : E_OUTOFMEMORY;
            },
            [&](VARIANT id) { return standard_->get_accName(id, name); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) noexcept override {
        return TextPartsLack(child, value, &IAccessible::get_accValue);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) noexcept override {
        return TextPartsLack(child, description, &IAccessible::get_accDescription);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) noexcept override {
        return NumberOrStandard(child, role, [](const OnScreen& part) { return part.role; }, &IAccessible::get_accRole);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) noexcept override {
        const auto ofPart = [](const OnScreen& part) {
            return STATE_SYSTEM_READONLY | (part.shown ? 0 : STATE_SYSTEM_INVISIBLE);
        };
        return NumberOrStandard(child, state, ofPart, &IAccessible::get_accState);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) noexcept override {
        return TextPartsLack(child, help, &IAccessible::get_accHelp);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) noexcept override {
        if (!topic) return E_POINTER;
        *topic = 0;
        return OnPartOrStandard(
            child, [&](const OnScreen&) { return NoText(file); },
            [&](VARIANT id) { return standard_->get_accHelpTopic(file, id, topic); });
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) noexcept override {
        return TextPartsLack(child, shortcut, &IAccessible::get_accKeyboardShortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) noexcept override {
        return TextPartsLack(child, action, &IAccessible::get_accDefaultAction);
    }

    // A part never has the focus or the selection: both are the standard object's.
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) noexcept override {
        return FromStandard(focus, [&] { return standard_->get_accFocus(focus); });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) noexcept override {
        return FromStandard(selection, [&] { return standard_->get_accSelection(selection); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) noexcept override {
        return OnPartOrStandard(
            child, [](const OnScreen&) { return DISP_E_MEMBERNOTFOUND; },
            [&](VARIANT id) { return standard_->accSelect(how, id); });
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) noexcept override {
        if (!left || !top || !width || !height) return E_POINTER;
        *left = *top = *width = *height = 0;
        return OnPartOrStandard(
            child,
            [&](const OnScreen& part) {
                *left = part.screen.left;
                *top = part.screen.top;
                *width = part.screen.right - part.screen.left;
                *height = part.screen.bottom - part.screen.top;
                return S_OK;
            },
            [&](VARIANT id) { return standard_->accLocation(left, top, width, height, id); });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) noexcept override {
        if (!end) return E_POINTER;
        end->vt = VT_EMPTY;
        if (!source_) return E_FAIL;
        if (start.vt != VT_I4 || start.lVal < CHILDID_SELF) return E_INVALIDARG;
        const long parts = static_cast<long>(source_->PartCount());
        const long id = start.lVal;
        const bool toChild = direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD;
        if (id == CHILDID_SELF && toChild) {
            if (direction == NAVDIR_FIRSTCHILD && parts > 0) return Child(*end, 1);
            const long windows = StandardCount();
            if (windows == 0) return parts > 0 ? Child(*end, parts) : S_FALSE;
            return WindowChild(direction, parts, windows, *end);
        }
        if (id >= 1 && id <= parts) {
            if (toChild) return E_INVALIDARG;  // a part holds nothing
            if (direction == NAVDIR_PREVIOUS) return id > 1 ? Child(*end, id - 1) : S_FALSE;
            if (direction != NAVDIR_NEXT) return S_FALSE;  // parts are not placed against each other
            if (id < parts) return Child(*end, id + 1);
            const long windows = StandardCount();
            return windows > 0 ? WindowChild(NAVDIR_FIRSTCHILD, parts, windows, *end) : S_FALSE;
        }
        if (id == parts + 1 && direction == NAVDIR_PREVIOUS && parts > 0) return Child(*end, parts);
        VARIANT standardStart;
        SetId(standardStart, id == CHILDID_SELF ? CHILDID_SELF : id - parts);
        const HRESULT result = standard_->accNavigate(direction, standardStart, end);
        if (SUCCEEDED(result)) PastParts(*end, parts);
        return result;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* at) noexcept override {
        if (!at) return E_POINTER;
        at->vt = VT_EMPTY;
        if (!source_) return E_FAIL;
        const long count = static_cast<long>(source_->PartCount());
        VARIANT standard;
        standard.vt = VT_EMPTY;
        const HRESULT result = standard_->accHitTest(x, y, &standard);
        // A child window stands above whatever the container draws.
        const bool window =
            SUCCEEDED(result) && (standard.vt == VT_DISPATCH || (standard.vt == VT_I4 && standard.lVal != CHILDID_SELF));
        if (window) {
            PastParts(standard, count);
            *at = standard;
            return result;
        }
        // The first made is drawn last, on top.
        const POINT point{x, y};
        for (long i = 0; i < count; ++i) {
            OnScreen part;
            if (const HRESULT read = PartOnScreen(i, part); FAILED(read)) {
                deferred::VariantClear(&standard);
                return read;
            }
            if (part.shown && ::PtInRect(&part.screen, point)) {
                deferred::VariantClear(&standard);
                SetId(*at, i + 1);
                return S_OK;
            }
        }
        if (SUCCEEDED(result)) {
            *at = standard;  // the container, or nothing outside it
            return result;
        }
        SetId(*at, CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) noexcept override {
        return OnPartOrStandard(
            child, [](const OnScreen&) { return DISP_E_MEMBERNOTFOUND; },
            [&](VARIANT id) { return standard_->accDoDefaultAction(id); });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) noexcept override {
        return OnPartOrStandard(
            child, [](const OnScreen&) { return E_NOTIMPL; },
            [&](VARIANT id) { return standard_->put_accName(id, name); });
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) noexcept override {
        return OnPartOrStandard(
            child, [](const OnScreen&) { return E_NOTIMPL; },
            [&](VARIANT id) { return standard_->put_accValue(id, value); });
    }

private:
    ~ContainerAccessible() = default;

    // A part where a reader asks for it: on the screen, and hidden with its container.
    struct OnScreen {
        std::wstring_view name;
        RECT screen{};
        bool shown = false;
        long role = 0;
    };
    // The parts' answer is the one call that may throw: nothing thrown crosses the COM call.
    HRESULT PartOnScreen(long index, OnScreen& onScreen) const noexcept {
        AccessiblePart part{};
        if (!Guarded(L"accessible object", WM_GETOBJECT,
                     [&] { part = source_->AccessiblePartAt(static_cast<std::size_t>(index)); }))
            return E_FAIL;
        RECT screen = part.client;
        ::MapWindowPoints(container_, nullptr, reinterpret_cast<POINT*>(&screen), 2);
        onScreen = {part.name, screen, part.shown && ::IsWindowVisible(container_), part.role};
        return S_OK;
    }

    // A part's answer from `onPart`; anything else is the standard object's,
    // asked with the child id in its own numbering.
    template <typename OnPart, typename OnStandard>
    HRESULT OnPartOrStandard(const VARIANT& child, OnPart onPart, OnStandard onStandard) const {
        if (!source_) return E_FAIL;
        if (child.vt != VT_I4 || child.lVal < CHILDID_SELF) return E_INVALIDARG;
        const long count = static_cast<long>(source_->PartCount());
        if (child.lVal >= 1 && child.lVal <= count) {
            OnScreen part;
            const HRESULT read = PartOnScreen(child.lVal - 1, part);
            return FAILED(read) ? read : onPart(part);
        }
        VARIANT id;
        SetId(id, child.lVal == CHILDID_SELF ? CHILDID_SELF : child.lVal - count);
        return onStandard(id);
    }

    // A text that no part has (a value, a help text, ...): the standard
    // object's for itself and its own children.
    using TextGetter = HRESULT(STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    HRESULT TextPartsLack(const VARIANT& child, BSTR* text, TextGetter get) const {
        return OnPartOrStandard(
            child, [&](const OnScreen&) { return NoText(text); },
            [&](VARIANT id) { return (standard_.get()->*get)(id, text); });
    }

    // A number a part answers with (its role, its state); the standard
    // object's for itself and its own children.
    using NumberGetter = HRESULT(STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);
    template <typename OfPart>
    HRESULT NumberOrStandard(const VARIANT& child, VARIANT* number, OfPart ofPart, NumberGetter get) const {
        if (!number) return E_POINTER;
        number->vt = VT_EMPTY;
        return OnPartOrStandard(
            child,
            [&](const OnScreen& part) {
                SetId(*number, ofPart(part));
                return S_OK;
            },
            [&](VARIANT id) { return (standard_.get()->*get)(id, number); });
    }

    // A VARIANT that the standard object fills, its child ids moved past the parts.
    template <typename Call>
    HRESULT FromStandard(VARIANT* result, Call call) const {
        if (!result) return E_POINTER;
        result->vt = VT_EMPTY;
        if (!source_) return E_FAIL;
        const long parts = static_cast<long>(source_->PartCount());
        const HRESULT answer = call();
        if (SUCCEEDED(answer)) PastParts(*result, parts);
        return answer;
    }

    long StandardCount() const {
        LONG count = 0;
        return SUCCEEDED(standard_->get_accChildCount(&count)) && count > 0 ? count : 0;
    }

    static HRESULT Child(VARIANT& end, long id) { return SetId(end, id), S_OK; }

    // The first or last of the container's child windows: as the standard object
    // navigates there, else as it counts them.
    HRESULT WindowChild(LONG direction, long parts, long windows, VARIANT& end) const {
        VARIANT self;
        SetId(self, CHILDID_SELF);
        if (SUCCEEDED(standard_->accNavigate(direction, self, &end)) && end.vt != VT_EMPTY) {
            PastParts(end, parts);
            return S_OK;
        }
        deferred::VariantClear(&end);
        const long which = direction == NAVDIR_FIRSTCHILD ? 1 : windows;
        IDispatch* object = nullptr;
        if (EnumeratedChild(which, &object)) {
            end.vt = VT_DISPATCH;
            end.pdispVal = object;
        } else {
            SetId(end, parts + which);
        }
        return S_OK;
    }

    // Wine's standard object gives its child windows' objects only through its enumeration.
    bool EnumeratedChild(long which, IDispatch** object) const {
        win32::ComPtr<IEnumVARIANT> children;
        if (FAILED(standard_->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(children.put())))) return false;
        VARIANT child;
        child.vt = VT_EMPTY;
        ULONG got = 0;
        if (FAILED(children->Reset()) || (which > 1 && children->Skip(static_cast<ULONG>(which - 1)) != S_OK) ||
            children->Next(1, &child, &got) != S_OK || got != 1)
            return false;
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            *object = child.pdispVal;
            return true;
        }
        deferred::VariantClear(&child);
        return false;
    }

    LONG references_ = 1;
    HWND container_;
    const AccessibleParts* source_;
    win32::ComPtr<IAccessible> standard_;
};

ScreenReaderObjects::ScreenReaderObjects() = default;
ScreenReaderObjects::~ScreenReaderObjects() { Disconnect(); }

bool ScreenReaderObjects::Answer(const AccessibleParts& parts, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The id comes as a DWORD, also where LPARAM is wider.
    if (disconnected_ || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
    const HWND container = parts.Container();
    ContainerAccessible* object = nullptr;
    for (const Container& known : containers_)
        if (known.window == container) object = known.object.get();
    if (!object) {
        if (parts.PartCount() == 0) return false;
        EnsureApartment();
        win32::ComPtr<IAccessible> standard;
        if (FAILED(TOLVARO_LOG_IF_FAILED(deferred::CreateStdAccessibleObject(
                container, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(standard.put())))))
            return false;
        containers_.push_back({container, win32::ComPtr<ContainerAccessible>(new ContainerAccessible(parts, std::move(standard)))});
        object = containers_.back().object.get();
    }
    const LRESULT answer = deferred::LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
    if (FAILED(TOLVARO_LOG_IF_FAILED(static_cast<HRESULT>(answer)))) return false;
    result = answer;
    return true;
}

void ScreenReaderObjects::Disconnect() {
    disconnected_ = true;
    for (Container& known : containers_) {
        known.object->Disconnect();
        // Proxies in readers' processes now fail instead of calling in.
        TOLVARO_LOG_IF_FAILED(deferred::CoDisconnectObject(static_cast<IAccessible*>(known.object.get()), 0));
    }
    containers_.clear();
}

}  // namespace tolvaro::ui
