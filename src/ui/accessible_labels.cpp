/*
 * Gives screen readers access to labels that a window draws itself and that have no window of
 * their own. LabelAccessibility answers the window's accessibility request: it keeps one
 * LabelsAccessible per area, made on demand, and returns it packed for the asking process. That
 * object asks the source for the current labels when it needs them, serves their ids itself and
 * passes other ids, less the number of labels, to the system's standard object. Numeric ids that
 * come back are shifted up again. Disconnect must run before the source goes away, since clients
 * may hold the object longer.
 */
#include "ui/accessible_labels.h"

#include <objbase.h>
#include <oleacc.h>
#include <oleauto.h>
#include <oleidl.h>

#include <utility>
#include <vector>

#include "platform/win32/debug_log.h"
#include "platform/win32/system_library.h"

namespace tolvaro::ui {

namespace deferred = win32::deferred;

namespace {

// LresultFromObject marshals through COM, which the window's thread then
// needs; taken on the first question and kept, as readers come back.
void EnsureApartment() { static const win32::ComApartment apartment; }

// Overwrites without clearing, so the variant must hold nothing that needs a release.
void SetId(VARIANT& v, long id) {
    v.vt = VT_I4;
    v.lVal = id;
}

// A child id from the standard object, in this object's numbering.
void AfterLabels(VARIANT& v, long labels) {
    // With 3 labels the standard child 2 becomes 5; CHILDID_SELF and answers given as objects pass
    // unchanged.
    if (v.vt == VT_I4 && v.lVal > CHILDID_SELF) v.lVal += labels;
}

HRESULT NoText(BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    // S_FALSE with a null text tells a client that the element has no such property, which is not
    // an error.
    return S_FALSE;
}

}  // namespace

// The area's client object: the system's own, with the drawn labels as child
// ids 1..n before its own children, which follow from n+1. It lives as long
// as a client holds it; after Disconnect it answers nothing.
class LabelsAccessible final : public IAccessible, public IOleWindow {
public:
    // The source is borrowed, not owned: it must stay alive until Disconnect.
    LabelsAccessible(HWND area, const AccessibleLabelSource& source, win32::ComPtr<IAccessible> standard)
        : area_(area), source_(&source), standard_(std::move(standard)) {}
    LabelsAccessible(const LabelsAccessible&) = delete;
    LabelsAccessible& operator=(const LabelsAccessible&) = delete;

    void Disconnect() {
        // A null source_ is the mark of a disconnected object. Methods test it before they use
        // standard_, which is null from then on as well.
        source_ = nullptr;
        standard_.reset();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        // Both bases contain an IUnknown, so a query for it is answered through IAccessible; COM
        // requires the same IUnknown pointer on each query.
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
    // The count is a plain number, so AddRef and Release must not run on two threads at once.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: readers call the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IOleWindow, by which WindowFromAccessibleObject finds the area.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = source_ ? area_ : nullptr;
        return source_ ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        return source_ ? standard_->get_accParent(parent) : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        if (!source_) return E_FAIL;
        *count = static_cast<LONG>(source_->AccessibleLabels(area_).size()) + StandardCount();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // A label is a simple element without an object of its own: S_FALSE and a null pointer
        // send the client back to this object with the label's id.
        return Route(
            child, [](const AccessibleLabel&) { return S_FALSE; },
            [&](VARIANT id) {
                const HRESULT result = standard_->get_accChild(id, object);
                if (result == S_OK && *object) return result;
                // An object that came with a result other than S_OK is released here and the
                // pointer nulled, so the fallback neither leaks it nor leaves it dangling.
                if (*object) std::exchange(*object, nullptr)->Release();
                // The enumeration covers child windows, so CHILDID_SELF never goes there; if it
                // finds nothing either, the standard object's own result stands.
                return id.lVal > CHILDID_SELF && EnumeratedChild(id.lVal, object) ? S_OK : result;
            });
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!name) return E_POINTER;
        *name = nullptr;
        return Route(
            child,
            [&](const AccessibleLabel& label) {
                *name = deferred::SysAllocStringLen(label.name.data(), static_cast<UINT>(label.name.size()));
                return *name ? S_OK : E_OUTOFMEMORY;
            },
            [&](VARIANT id) { return standard_->get_accName(id, name); });
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return TextLabelsLack(child, value, &IAccessible::get_accValue);
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return TextLabelsLack(child, description, &IAccessible::get_accDescription);
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return NumberOrStandard(
            child, role,
            [](const AccessibleLabel& label) { return label.picture ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_STATICTEXT; },
            &IAccessible::get_accRole);
    }

    // A hidden label stays in the list and keeps its id; it is marked invisible, so the ids after
    // it do not move.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return NumberOrStandard(
            child, state,
            [](const AccessibleLabel& label) { return STATE_SYSTEM_READONLY | (label.shown ? 0 : STATE_SYSTEM_INVISIBLE); },
            &IAccessible::get_accState);
    }

    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return TextLabelsLack(child, help, &IAccessible::get_accHelp);
    }

    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        if (!topic) return E_POINTER;
        *topic = 0;
        return Route(
            child, [&](const AccessibleLabel&) { return NoText(file); },
            [&](VARIANT id) { return standard_->get_accHelpTopic(file, id, topic); });
    }

    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return TextLabelsLack(child, shortcut, &IAccessible::get_accKeyboardShortcut);
    }

    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return TextLabelsLack(child, action, &IAccessible::get_accDefaultAction);
    }

    // A label never has the focus or the selection: both are the standard object's.
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return FromStandard(focus, [&] { return standard_->get_accFocus(focus); });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return FromStandard(selection, [&] { return standard_->get_accSelection(selection); });
    }

    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
        return Route(
            child, [](const AccessibleLabel&) { return DISP_E_MEMBERNOTFOUND; },
            [&](VARIANT id) { return standard_->accSelect(how, id); });
    }

    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
        if (!left || !top || !width || !height) return E_POINTER;
        *left = *top = *width = *height = 0;
        return Route(
            child,
            [&](const AccessibleLabel& label) {
                *left = label.screen.left;
                *top = label.screen.top;
                *width = label.screen.right - label.screen.left;
                *height = label.screen.bottom - label.screen.top;
                return S_OK;
            },
            [&](VARIANT id) { return standard_->accLocation(left, top, width, height, id); });
    }

    // Walks one row: labels first, then child windows. With 2 labels and 3 windows the ids are 1
    // to 2 and 3 to 5: next from 2 leads to the first window, previous from 3 back to label 2, and
    // next from 4 asks the standard object from its child 2 and shifts a numeric answer by 2.
    // Steps that touch a label are answered here because the standard object knows nothing of
    // labels.
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        end->vt = VT_EMPTY;
        if (!source_) return E_FAIL;
        if (start.vt != VT_I4 || start.lVal < CHILDID_SELF) return E_INVALIDARG;
        const long labels = static_cast<long>(source_->AccessibleLabels(area_).size());
        const long id = start.lVal;
        const bool toChild = direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD;
        if (id == CHILDID_SELF && toChild) {
            if (direction == NAVDIR_FIRSTCHILD && labels > 0) return Child(*end, 1);
            const long windows = StandardCount();
            // Without child windows the last child is the last label; with no labels either there
            // is no child at all.
            if (windows == 0) return labels > 0 ? Child(*end, labels) : S_FALSE;
            return WindowChild(direction, labels, windows, *end);
        }
        if (id >= 1 && id <= labels) {
            if (toChild) return E_INVALIDARG;  // a label holds nothing
            if (direction == NAVDIR_PREVIOUS) return id > 1 ? Child(*end, id - 1) : S_FALSE;
            if (direction != NAVDIR_NEXT) return S_FALSE;  // labels are not placed against each other
            if (id < labels) return Child(*end, id + 1);
            const long windows = StandardCount();
            return windows > 0 ? WindowChild(NAVDIR_FIRSTCHILD, labels, windows, *end) : S_FALSE;
        }
        // The first child window follows the last label, a step that the standard object cannot
        // make. Without labels the question goes to it unchanged.
        if (id == labels + 1 && direction == NAVDIR_PREVIOUS && labels > 0) return Child(*end, labels);
        VARIANT standardStart;
        SetId(standardStart, id == CHILDID_SELF ? CHILDID_SELF : id - labels);
        const HRESULT result = standard_->accNavigate(direction, standardStart, end);
        if (SUCCEEDED(result)) AfterLabels(*end, labels);
        return result;
    }

    // Decides by stacking order: child windows, then labels, then the area itself. The standard
    // object is asked first because it finds the windows.
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* at) override {
        if (!at) return E_POINTER;
        at->vt = VT_EMPTY;
        if (!source_) return E_FAIL;
        const std::vector<AccessibleLabel> labels = source_->AccessibleLabels(area_);
        const long count = static_cast<long>(labels.size());
        VARIANT standard;
        standard.vt = VT_EMPTY;
        const HRESULT result = standard_->accHitTest(x, y, &standard);
        // A child window stands above whatever the area draws.
        const bool window =
            SUCCEEDED(result) && (standard.vt == VT_DISPATCH || (standard.vt == VT_I4 && standard.lVal != CHILDID_SELF));
        // An answer of CHILDID_SELF or VT_EMPTY is no window, so the search goes on through the
        // labels.
        if (window) {
            AfterLabels(standard, count);
            *at = standard;
            return result;
        }
        // The first made is drawn last, on top.
        const POINT point{x, y};
        // The first hit wins where labels overlap, and hidden ones are skipped. PtInRect leaves
        // out the right and bottom edges: a label from 10 to 20 contains 19 but not 20.
        for (long i = 0; i < count; ++i) {
            if (labels[i].shown && ::PtInRect(&labels[i].screen, point)) {
                deferred::VariantClear(&standard);
                SetId(*at, i + 1);
                return S_OK;
            }
        }
        if (SUCCEEDED(result)) {
            *at = standard;  // the area, or nothing outside it
            return result;
        }
        // The standard object failed and no label was hit: the area itself is named rather than
        // the error passed on.
        SetId(*at, CHILDID_SELF);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Route(
            child, [](const AccessibleLabel&) { return DISP_E_MEMBERNOTFOUND; },
            [&](VARIANT id) { return standard_->accDoDefaultAction(id); });
    }

    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Route(
            child, [](const AccessibleLabel&) { return E_NOTIMPL; },
            [&](VARIANT id) { return standard_->put_accName(id, name); });
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Route(
            child, [](const AccessibleLabel&) { return E_NOTIMPL; },
            [&](VARIANT id) { return standard_->put_accValue(id, value); });
    }

private:
    ~LabelsAccessible() = default;

    // A label's answer from `onLabel`; anything else is the standard object's,
    // asked with the child id in its own numbering.
    template <typename OnLabel, typename OnStandard>
    HRESULT Route(const VARIANT& child, OnLabel onLabel, OnStandard onStandard) const {
        if (!source_) return E_FAIL;
        if (child.vt != VT_I4 || child.lVal < CHILDID_SELF) return E_INVALIDARG;
        // Fetched afresh for this call, so ids follow the present list, and a client's old id can
        // mean another element after labels were added or removed. The reference given to onLabel
        // ends with this vector and must not be kept.
        const std::vector<AccessibleLabel> labels = source_->AccessibleLabels(area_);
        const long count = static_cast<long>(labels.size());
        // With 3 labels, id 2 gives labels[1], id 5 becomes the standard object's 2 and
        // CHILDID_SELF stays 0.
        if (child.lVal >= 1 && child.lVal <= count) return onLabel(labels[child.lVal - 1]);
        VARIANT id;
        SetId(id, child.lVal == CHILDID_SELF ? CHILDID_SELF : child.lVal - count);
        return onStandard(id);
    }

    // A text that no label has (a value, a help text, ...): the standard
    // object's for itself and its own children.
    using TextGetter = HRESULT(STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    HRESULT TextLabelsLack(const VARIANT& child, BSTR* text, TextGetter get) const {
        return Route(
            child, [&](const AccessibleLabel&) { return NoText(text); },
            [&](VARIANT id) { return (standard_.get()->*get)(id, text); });
    }

    // A number a label answers with (its role, its state); the standard
    // object's for itself and its own children.
    using NumberGetter = HRESULT(STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);
    template <typename OfLabel>
    HRESULT NumberOrStandard(const VARIANT& child, VARIANT* number, OfLabel ofLabel, NumberGetter get) const {
        if (!number) return E_POINTER;
        number->vt = VT_EMPTY;
        return Route(
            child,
            [&](const AccessibleLabel& label) {
                SetId(*number, ofLabel(label));
                return S_OK;
            },
            [&](VARIANT id) { return (standard_.get()->*get)(id, number); });
    }

    // A VARIANT that the standard object fills, its child ids moved past the labels.
    template <typename Call>
    HRESULT FromStandard(VARIANT* result, Call call) const {
        if (!result) return E_POINTER;
        result->vt = VT_EMPTY;
        if (!source_) return E_FAIL;
        const long labels = static_cast<long>(source_->AccessibleLabels(area_).size());
        const HRESULT answer = call();
        if (SUCCEEDED(answer)) AfterLabels(*result, labels);
        return answer;
    }

    // A failed or negative count reads as no child windows, so callers need no error path.
    long StandardCount() const {
        LONG count = 0;
        return SUCCEEDED(standard_->get_accChildCount(&count)) && count > 0 ? count : 0;
    }

    static HRESULT Child(VARIANT& end, long id) {
        SetId(end, id);
        return S_OK;
    }

    // The first or last of the area's child windows: as the standard object
    // navigates there, else as it counts them.
    HRESULT WindowChild(LONG direction, long labels, long windows, VARIANT& end) const {
        VARIANT self;
        SetId(self, CHILDID_SELF);
        // Success alone is not enough: an empty answer would tell the client that there is no
        // child although windows were counted.
        if (SUCCEEDED(standard_->accNavigate(direction, self, &end)) && end.vt != VT_EMPTY) {
            AfterLabels(end, labels);
            return S_OK;
        }
        deferred::VariantClear(&end);
        // Callers come here with at least one window counted, so the position is valid. With 2
        // labels and 3 windows the last is 3, and its id in this object's numbering is 5.
        const long which = direction == NAVDIR_FIRSTCHILD ? 1 : windows;
        IDispatch* object = nullptr;
        if (EnumeratedChild(which, &object)) {
            end.vt = VT_DISPATCH;
            end.pdispVal = object;
        } else {
            SetId(end, labels + which);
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
        // Reset comes first because an enumeration may still stand where an earlier use left it.
        // Skipping is counted from the start: for child 3 two are skipped and the next one is
        // taken. With fewer children than asked for, Skip or Next returns something other than
        // S_OK.
        if (FAILED(children->Reset()) || (which > 1 && children->Skip(static_cast<ULONG>(which - 1)) != S_OK) ||
            children->Next(1, &child, &got) != S_OK || got != 1)
            return false;
        // The child's reference passes to the caller, so the variant is not cleared on this path.
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            *object = child.pdispVal;
            return true;
        }
        deferred::VariantClear(&child);
        return false;
    }

    // Starts at one, so a new object counts as held before any AddRef.
    ULONG references_ = 1;
    HWND area_;
    const AccessibleLabelSource* source_;
    win32::ComPtr<IAccessible> standard_;
};

LabelAccessibility::LabelAccessibility(const AccessibleLabelSource& source) : source_(source) {}

LabelAccessibility::~LabelAccessibility() { Disconnect(); }

// Expects the parameters of WM_GETOBJECT. False leaves result untouched, so the caller can let the
// default handling answer.
bool LabelAccessibility::Answer(HWND area, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The id comes as a DWORD, also where LPARAM is wider.
    if (disconnected_ || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
    LabelsAccessible* object = nullptr;
    for (const Area& known : areas_)
        if (known.window == area) object = known.object.get();
    if (!object) {
        // An area without labels gets no object. One that already has its object keeps it, even if
        // its labels are gone.
        if (source_.AccessibleLabels(area).empty()) return false;
        EnsureApartment();
        win32::ComPtr<IAccessible> standard;
        if (FAILED(TOLVARO_LOG_IF_FAILED(deferred::CreateStdAccessibleObject(
                area, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(standard.put())))))
            return false;
        areas_.push_back({area, win32::ComPtr<LabelsAccessible>(new LabelsAccessible(area, source_, std::move(standard)))});
        object = areas_.back().object.get();
    }
    // LresultFromObject returns either a value for the client or a failed HRESULT in the same
    // number, so the cast below tells them apart.
    const LRESULT answer = deferred::LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
    if (FAILED(TOLVARO_LOG_IF_FAILED(static_cast<HRESULT>(answer)))) return false;
    result = answer;
    return true;
}

void LabelAccessibility::Disconnect() {
    // Set first, so that an Answer that comes in during the loop makes no new object.
    disconnected_ = true;
    for (Area& area : areas_) {
        // Cut off from the source before COM is told, so a client that holds the pointer directly
        // gets E_FAIL.
        area.object->Disconnect();
        // Proxies in readers' processes now fail instead of calling in.
        TOLVARO_LOG_IF_FAILED(deferred::CoDisconnectObject(static_cast<IAccessible*>(area.object.get()), 0));
    }
    // Gives up this side's references; an object that a client still holds lives on. A second call
    // finds no areas and does nothing more.
    areas_.clear();
}

}  // namespace tolvaro::ui
