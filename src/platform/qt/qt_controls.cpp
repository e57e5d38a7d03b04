// The controls of a dialog: edit boxes, list boxes, buttons, and their fonts.
#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QRawFont>

#include <memory>
#include <string>
#include <utility>

#include "platform/qt/qt_display_edit.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

// Carries out the Controls role on Qt widgets. Each call resolves its handle through the window
// system's Live and then WidgetAs. When the handle is dead, or names a widget of another kind,
// most calls do nothing or answer a neutral value such as -1, 0, empty or false;
// ControlFontHasGlyphs answers true instead.
class QtControls final : public Controls {
public:
    explicit QtControls(QtWindowSystem& system) : system_(system) {}

    void SetEditLimit(WindowHandle edit, int characters) override;
    void ReplaceEditSelection(WindowHandle edit, std::u16string_view text) override;
    std::pair<int, int> EditSelection(WindowHandle edit) override;
    void SetEditSelection(WindowHandle edit, int start, int end) override;
    void SetEditInput(WindowHandle edit, EditInput input) override;
    void ListBoxClear(WindowHandle list) override;
    int ListBoxAdd(WindowHandle list, std::u16string_view text) override;
    int ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view mark) override;
    int ListBoxSelectPrefix(WindowHandle list, std::u16string_view prefix) override;
    int ListBoxSelection(WindowHandle list) override;
    int ListBoxCount(WindowHandle list) override;
    std::u16string ListBoxText(WindowHandle list, int index) override;
    FontRequest ControlFont(WindowHandle control) override;
    void SetControlFont(WindowHandle control, const FontRequest& request) override;
    bool ControlFontHasGlyphs(WindowHandle control, std::u16string_view text) override;
    bool IsButtonChecked(WindowHandle button) override;
    void SetButtonChecked(WindowHandle button, bool checked) override;

private:
    QtWindowSystem& system_;
};

void QtControls::SetEditLimit(WindowHandle edit, int characters) {
    // A limit of zero or less means the largest length, 32767 characters.
    if (auto* box = WidgetAs<DisplayEdit>(system_.Live(edit))) box->setMaxLength(characters > 0 ? characters : 32767);
}

void QtControls::ReplaceEditSelection(WindowHandle edit, std::u16string_view text) {
    if (auto* box = WidgetAs<DisplayEdit>(system_.Live(edit))) box->insert(FromUtf16(text));
}

void QtControls::SetEditInput(WindowHandle edit, EditInput input) {
    auto* box = WidgetAs<DisplayEdit>(system_.Live(edit));
    if (!box) return;
    box->fillsLeftward = input.fillsLeftward;
    // The old translation is dropped first, so an input that carries none leaves the box with no
    // translation.
    box->translate = nullptr;
    if (input.translate)
        box->translate = [translate = std::move(input.translate)](const QString& text) {
            return FromUtf16(translate(ToUtf16(text)));
        };
}

std::pair<int, int> QtControls::EditSelection(WindowHandle edit) {
    auto* box = WidgetAs<DisplayEdit>(system_.Live(edit));
    // When there is no live edit box, the selection reads as empty at 0.
    return box ? std::pair{box->selectionStart(), box->selectionEnd()} : std::pair{0, 0};
}

void QtControls::SetEditSelection(WindowHandle edit, int start, int end) {
    auto* box = WidgetAs<DisplayEdit>(system_.Live(edit));
    if (!box) return;
    // A negative end is replaced by the length of the text, e.g. (2, -1) on "hello" passes (2, 5).
    box->setSelection(start, end < 0 ? static_cast<int>(box->text().size()) : end);
}

void QtControls::ListBoxClear(WindowHandle list) {
    if (auto* widget = WidgetAs<QListWidget>(system_.Live(list))) {
        // Signals are blocked while the list is changed from code, so no connected handler runs
        // for these changes.
        const QSignalBlocker quiet(widget);
        widget->clear();
    }
}

int QtControls::ListBoxAdd(WindowHandle list, std::u16string_view text) {
    auto* widget = WidgetAs<QListWidget>(system_.Live(list));
    if (!widget) return -1;
    const QSignalBlocker quiet(widget);
    auto* item = new QListWidgetItem(FromUtf16(text));
    widget->addItem(item);
    // row(item) gives the item's actual index, which is what callers receive; in a sorting list it
    // can differ from count - 1.
    return widget->row(item);
}

int QtControls::ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view mark) {
    auto* widget = WidgetAs<QListWidget>(system_.Live(list));
    if (!widget) return -1;
    const QSignalBlocker quiet(widget);
    auto* item = new QListWidgetItem(FromUtf16(text));
    // The mark is stored on the item under kMarkRole, beside its display text.
    item->setData(kMarkRole, FromUtf16(mark));
    widget->addItem(item);
    return widget->row(item);
}

int QtControls::ListBoxSelectPrefix(WindowHandle list, std::u16string_view prefix) {
    auto* widget = WidgetAs<QListWidget>(system_.Live(list));
    if (!widget) return -1;
    const QString wanted = FromUtf16(prefix);
    for (int row = 0; row < widget->count(); ++row) {
        // The first row whose text starts with the prefix, ignoring case, becomes current. For
        // example, "ap" picks "Apple" if it comes before "apricot". An empty prefix matches row 0
        // of any non-empty list, and no row leaves the selection unchanged.
        if (widget->item(row)->text().startsWith(wanted, Qt::CaseInsensitive)) {
            const QSignalBlocker quiet(widget);
            widget->setCurrentRow(row);
            return row;
        }
    }
    return -1;
}

int QtControls::ListBoxSelection(WindowHandle list) {
    auto* widget = WidgetAs<QListWidget>(system_.Live(list));
    // A current row that is not selected counts as no selection, so the answer is -1.
    if (!widget || !widget->currentItem() || !widget->currentItem()->isSelected()) return -1;
    return widget->currentRow();
}

int QtControls::ListBoxCount(WindowHandle list) {
    auto* widget = WidgetAs<QListWidget>(system_.Live(list));
    return widget ? widget->count() : 0;
}

std::u16string QtControls::ListBoxText(WindowHandle list, int index) {
    auto* widget = WidgetAs<QListWidget>(system_.Live(list));
    if (!widget || index < 0 || index >= widget->count()) return {};
    return ToUtf16(widget->item(index)->text());
}

FontRequest QtControls::ControlFont(WindowHandle control) {
    WindowRecord* window = system_.Live(control);
    if (!window || !window->widget) return {};
    const QFont font = window->widget->font();
    FontRequest request;
    request.face = ToUtf16(font.family());
    // The height is the full line height from the font metrics, the same measure that
    // SetControlFont takes as its request.
    request.height = QFontMetrics(font).height();
    // Qt weights are folded into three: Bold or heavier gives 700, Medium up to Bold gives 500,
    // and anything lighter gives 400.
    request.weight = font.weight() >= QFont::Bold ? 700 : font.weight() >= QFont::Medium ? 500 : 400;
    request.underline = font.underline();
    return request;
}

void QtControls::SetControlFont(WindowHandle control, const FontRequest& request) {
    WindowRecord* window = system_.Live(control);
    if (!window || !window->widget) return;
    QFont font = window->widget->font();
    // An empty face keeps the current family; the weight and underline are always set from the
    // request.
    if (!request.face.empty()) font.setFamily(FromUtf16(request.face));
    font.setWeight(request.weight >= 700 ? QFont::Bold : request.weight >= 500 ? QFont::Medium : QFont::Normal);
    // A request's height is the whole character cell; Qt sizes a font by its em, which is smaller.
    if (request.height > 0) {
        // Starts with the cell height as the pixel size and shrinks it one pixel at a time until
        // the line height fits, never going below 1. For example, a 16-pixel request ends at 13 if
        // that font's line height is 16 at size 13 but higher at size 14.
        int size = request.height;
        font.setPixelSize(size);
        while (size > 1 && QFontMetrics(font).height() > request.height) font.setPixelSize(--size);
    }
    font.setUnderline(request.underline);
    window->widget->setFont(font);
    window->widget->update();
}

bool QtControls::ControlFontHasGlyphs(WindowHandle control, std::u16string_view text) {
    WindowRecord* window = system_.Live(control);
    // Without a live widget, nothing is known to be missing, so the answer is true.
    if (!window || !window->widget) return true;
    // The raw font is what an edit box of ours draws with, fallback family included.
    const QRawFont raw = QRawFont::fromFont(window->widget->font());
    // A raw font that cannot be built counts as lacking the glyphs.
    if (!raw.isValid()) return false;
    for (char16_t unit : text)
        if (!raw.supportsCharacter(QChar(unit))) return false;
    return true;
}

bool QtControls::IsButtonChecked(WindowHandle button) {
    auto* widget = WidgetAs<QAbstractButton>(system_.Live(button));
    return widget && widget->isChecked();
}

void QtControls::SetButtonChecked(WindowHandle button, bool checked) {
    auto* widget = WidgetAs<QAbstractButton>(system_.Live(button));
    if (!widget) return;
    // Signals are blocked so that setting the state from code runs no toggled handlers.
    const QSignalBlocker quiet(widget);
    // Radio buttons of one group exclude each other only while checking; unchecking needs this.
    widget->setAutoExclusive(false);
    widget->setChecked(checked);
    // Exclusivity comes back on only for radio buttons; any other button is left non-exclusive.
    widget->setAutoExclusive(qobject_cast<QRadioButton*>(widget) != nullptr);
}

}  // namespace

std::unique_ptr<Controls> MakeQtControls(QtWindowSystem& system) { return std::make_unique<QtControls>(system); }

}  // namespace lumenta
