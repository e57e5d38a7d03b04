#include <cmath>

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyledItemDelegate>

#include <string>

#include "platform/bitmap.h"
#include "platform/qt/qt_display_edit.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"
#include "platform/window_image.h"

namespace lumenta {
namespace {

template <typename Widget>
Widget* As(PlatformWindow* window) {
    return window && window->widget ? dynamic_cast<Widget*>(window->widget.data()) : nullptr;
}

// Where a list entry keeps the mark shown beside its text.
constexpr int kMarkRole = Qt::UserRole + 1;

// Draws an entry as usual, then its mark at the right end, in the entry's own colour.
class MarkedEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QString mark = index.data(kMarkRole).toString();
        if (mark.isEmpty()) return;
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, mark);
        painter->restore();
    }
};

const char* ClassNameOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Text:
    case ControlKind::Bitmap: return "static";
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit: return "edit";
    case ControlKind::ListBox: return "listbox";
    default: return "button";
    }
}

}  // namespace

void QtWindowSystem::DialogCommand(PlatformWindow* dialog, std::uint16_t id) {
    if (!Live(dialog)) return;
    if (Dispatch(dialog, CommandMessage(id)) == 0 && Live(dialog) && !dialog->endCode) EndDialog(dialog, id);
}

void QtWindowSystem::BuildControl(PlatformWindow* dialog, const ControlTemplate& control) {
    PlatformWindow* window = NewWindow(WindowKind::Control);
    window->owner = dialog;
    window->controlId = control.id;
    window->controlKind = control.kind;
    window->className = ClassNameOf(control.kind);
    dialog->controls.push_back(window);
    QWidget* parent = dialog->client;
    const int bx = dialog->baseUnitX, by = dialog->baseUnitY;
    QRect geometry(control.x * bx / 4, control.y * by / 8, control.width * bx / 4, control.height * by / 8);
    const QString text = FromUtf8(control.text);
    const auto id = static_cast<std::uint16_t>(control.id);
    auto notify = [this, dialog, window, id](std::uint16_t code) {
        if (Live(window)) Dispatch(dialog, CommandMessage(id, code, window));
    };
    Qt::Alignment align = (control.options & kControlRight)    ? Qt::AlignRight
                          : (control.options & kControlCentre) ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Text: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(align | Qt::AlignTop);
        // A desktop font may be wider than the one the template was drawn for: a text is
        // never cut, it grows to the right and down instead.
        geometry.setSize(geometry.size().expandedTo(label->sizeHint()));
        widget = label;
        break;
    }
    case ControlKind::Bitmap: {
        auto* label = new QLabel(parent);
        if (BitmapHandle bitmap = LoadBitmapResource(control.bitmapId)) {
            // On a denser screen each pixel becomes a square of whole pixels, so that a small
            // picture (the letter keyboard) stays sharp instead of being smoothed.
            const int density = std::max(1, static_cast<int>(std::ceil(parent->devicePixelRatioF())));
            QImage image = bitmap->image;
            if (density > 1) {
                image = image.scaled(image.size() * density, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                image.setDevicePixelRatio(density);
            }
            label->setPixmap(QPixmap::fromImage(image));
            geometry.setSize(bitmap->image.size());
            FreeBitmap(bitmap);
        }
        widget = label;
        break;
    }
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit: {
        auto* edit = new DisplayEdit(control.kind == ControlKind::MultiLineEdit, align,
                                     (control.options & kControlBorder) != 0, parent);
        edit->setText(text);
        edit->onChanged = [notify] { notify(kNotifyTextChanged); };
        widget = edit;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSortingEnabled((control.options & kControlSorted) != 0);
        list->setItemDelegate(new MarkedEntryDelegate(list));
        if (control.options & kControlNotify)
            QObject::connect(list, &QListWidget::currentRowChanged, [notify] { notify(kNotifySelectionChanged); });
        widget = list;
        break;
    }
    case ControlKind::RadioButton:
    case ControlKind::PushButton:
    case ControlKind::OwnerDrawButton: {
        QAbstractButton* button = nullptr;
        if (control.kind == ControlKind::RadioButton) {
            button = new QRadioButton(text, parent);
        } else if (control.kind == ControlKind::PushButton) {
            auto* push = new QPushButton(text, parent);
            push->setAutoDefault(false);
            button = push;
        } else {
            button = new OwnerDrawButton(*this, *window, parent);
            button->setText(text);
        }
        QObject::connect(button, &QAbstractButton::clicked, [notify] { notify(kNotifyClicked); });
        widget = button;
        break;
    }
    }
    widget->setGeometry(geometry);
    // Assistive tools name a control by its text, as a sighted reader does.
    const bool named = control.kind != ControlKind::Edit && control.kind != ControlKind::MultiLineEdit;
    if (named && !text.isEmpty()) widget->setAccessibleName(QString(text).remove(u'&'));
    if (!(control.options & kControlTabStop) && control.kind != ControlKind::Edit) widget->setFocusPolicy(Qt::ClickFocus);
    window->widget = widget;
}

LResult QtWindowSystem::RunDialogFromTemplate(WindowHandle ownerHandle, const DialogTemplate& dialogTemplate,
                                              WindowProc procedure, std::any parameter) {
    if (quitPosted_) return kCommandCancel;
    PlatformWindow* dialog = NewWindow(WindowKind::Dialog);
    dialog->className = "dialog";
    dialog->procedure = procedure;
    dialog->owner = Live(ownerHandle);
    dialog->parameter = std::move(parameter);
    QWidget* ownerWidget = dialog->owner ? dialog->owner->widget.data() : nullptr;
    auto* frame = new DialogFrame(*this, *dialog, ownerWidget);
    dialog->widget = frame;
    frame->setWindowTitle(FromUtf8(dialogTemplate.caption));
    frame->setAccessibleName(frame->windowTitle());
    frame->setModal(true);
    QFont font = dialogTemplate.fontFace == "System" ? QApplication::font()
                                                      : QFont(FromUtf8(dialogTemplate.fontFace), dialogTemplate.fontPoints);
    frame->setFont(font);
    QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    dialog->baseUnitX = std::max(1, (letters / 26 + 1) / 2);
    dialog->baseUnitY = std::max(1, metrics.height());

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    AttachClientArea(dialog, frame, layout);
    const QSize clientSize(dialogTemplate.width * dialog->baseUnitX / 4, dialogTemplate.height * dialog->baseUnitY / 8);
    int buttonRow = 0;
    if (dialogTemplate.okButton || dialogTemplate.cancelButton) {
        QDialogButtonBox::StandardButtons kinds;
        if (dialogTemplate.okButton) kinds |= QDialogButtonBox::Ok;
        if (dialogTemplate.cancelButton) kinds |= QDialogButtonBox::Cancel;
        auto* buttons = new QDialogButtonBox(kinds, frame);
        buttons->setContentsMargins(6, 4, 6, 4);
        QObject::connect(buttons, &QDialogButtonBox::accepted, [this, dialog] { DialogCommand(dialog, kCommandOk); });
        QObject::connect(buttons, &QDialogButtonBox::rejected, [this, dialog] { DialogCommand(dialog, kCommandCancel); });
        layout->addWidget(buttons);
        buttonRow = buttons->sizeHint().height();
    }
    frame->resize(clientSize.width(), clientSize.height() + buttonRow);
    layout->activate();
    dialog->client->resize(clientSize);
    dialog->surface.Resize(clientSize);
    for (const ControlTemplate& control : dialogTemplate.controls) BuildControl(dialog, control);

    const bool defaultFocus = Dispatch(dialog, {Msg::InitDialog}) != 0;
    if (Live(dialog) && (defaultFocus || !frame->focusWidget())) {
        // The default focus is the first control that takes it, else the dialog's own area,
        // which then gets the keys.
        QWidget* first = nullptr;
        for (PlatformWindow* control : dialog->controls)
            if (!first && control->widget && control->widget->focusPolicy() & Qt::TabFocus) first = control->widget;
        (first && defaultFocus ? first : static_cast<QWidget*>(dialog->client))->setFocus(Qt::OtherFocusReason);
    }
    LResult code = kCommandCancel;
    if (Live(dialog)) {
        if (!dialog->endCode) {
            frame->show();
            InvalidateWindow(dialog, nullptr, true);
            if (const std::string picture = TakeDialogCapture(); !picture.empty()) {
                SetDialogCaptureResult(SaveWindowImage(dialog, picture));
                if (Live(dialog) && !dialog->endCode) dialog->endCode = kCommandCancel;
            } else {
                QEventLoop loop;
                dialog->loop = &loop;
                if (!dialog->endCode && !quitPosted_) loop.exec();
                dialog->loop = nullptr;
            }
        }
        code = dialog->endCode.value_or(kCommandCancel);
        DestroyAppWindow(dialog);
    } else if (dialog->endCode) {
        code = *dialog->endCode;
    }
    if (ownerWidget && dialog->owner && Live(dialog->owner)) ownerWidget->activateWindow();
    return code;
}

void QtWindowSystem::EndDialog(WindowHandle handle, LResult code) {
    PlatformWindow* dialog = Live(handle);
    if (!dialog || dialog->kind != WindowKind::Dialog || dialog->endCode) return;
    dialog->endCode = code;
    if (dialog->loop) dialog->loop->exit(0);
}

const std::any* QtWindowSystem::DialogParameter(WindowHandle handle) {
    PlatformWindow* dialog = Live(handle);
    return dialog && dialog->kind == WindowKind::Dialog ? &dialog->parameter : nullptr;
}

WindowHandle QtWindowSystem::DialogItem(WindowHandle handle, int id) {
    PlatformWindow* dialog = Live(handle);
    if (!dialog) return nullptr;
    for (PlatformWindow* control : dialog->controls)
        if (control->controlId == id && Live(control)) return control;
    return nullptr;
}

int QtWindowSystem::ControlId(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    return window ? window->controlId : -1;
}

std::pair<int, int> QtWindowSystem::DialogBaseUnits(WindowHandle handle) {
    PlatformWindow* dialog = Live(handle);
    return dialog ? std::pair{dialog->baseUnitX, dialog->baseUnitY} : std::pair{0, 0};
}

std::u16string QtWindowSystem::WindowText(WindowHandle handle) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return {};
    if (window->kind != WindowKind::Control) return ToUtf16(window->widget->windowTitle());
    if (auto* label = As<QLabel>(window)) return ToUtf16(label->text());
    if (auto* edit = As<DisplayEdit>(window)) return ToUtf16(edit->text());
    if (auto* button = As<QAbstractButton>(window)) return ToUtf16(button->text());
    return {};
}

void QtWindowSystem::SetWindowText(WindowHandle handle, std::u16string_view text) {
    PlatformWindow* window = Live(handle);
    if (!window || !window->widget) return;
    const QString value = FromUtf16(text);
    if (window->kind != WindowKind::Control) {
        window->widget->setWindowTitle(value);
    } else if (auto* label = As<QLabel>(window)) {
        label->setText(value);
    } else if (auto* edit = As<DisplayEdit>(window)) {
        edit->setText(value);
    } else if (auto* button = As<QAbstractButton>(window)) {
        button->setText(value);
    }
}

void QtWindowSystem::SetEditLimit(WindowHandle edit, int characters) {
    if (auto* box = As<DisplayEdit>(Live(edit))) box->setMaxLength(characters > 0 ? characters : 32767);
}

void QtWindowSystem::ReplaceEditSelection(WindowHandle edit, std::u16string_view text) {
    if (auto* box = As<DisplayEdit>(Live(edit))) box->insert(FromUtf16(text));
}

void QtWindowSystem::SetEditInput(WindowHandle edit, EditInput input) {
    auto* box = As<DisplayEdit>(Live(edit));
    if (!box) return;
    box->fillsLeftward = input.fillsLeftward;
    box->translate = nullptr;
    if (input.translate)
        box->translate = [translate = std::move(input.translate)](const QString& text) {
            return FromUtf16(translate(ToUtf16(text)));
        };
}

std::pair<int, int> QtWindowSystem::EditSelection(WindowHandle edit) {
    auto* box = As<DisplayEdit>(Live(edit));
    return box ? std::pair{box->selectionStart(), box->selectionEnd()} : std::pair{0, 0};
}

void QtWindowSystem::SetEditSelection(WindowHandle edit, int start, int end) {
    auto* box = As<DisplayEdit>(Live(edit));
    if (!box) return;
    box->setSelection(start, end < 0 ? static_cast<int>(box->text().size()) : end);
}

void QtWindowSystem::ListBoxClear(WindowHandle list) {
    if (auto* widget = As<QListWidget>(Live(list))) {
        const QSignalBlocker quiet(widget);
        widget->clear();
    }
}

int QtWindowSystem::ListBoxAdd(WindowHandle list, std::u16string_view text) {
    auto* widget = As<QListWidget>(Live(list));
    if (!widget) return -1;
    const QSignalBlocker quiet(widget);
    auto* item = new QListWidgetItem(FromUtf16(text));
    widget->addItem(item);
    return widget->row(item);
}

int QtWindowSystem::ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view mark) {
    auto* widget = As<QListWidget>(Live(list));
    if (!widget) return -1;
    const QSignalBlocker quiet(widget);
    auto* item = new QListWidgetItem(FromUtf16(text));
    item->setData(kMarkRole, FromUtf16(mark));
    widget->addItem(item);
    return widget->row(item);
}

int QtWindowSystem::ListBoxSelectPrefix(WindowHandle list, std::u16string_view prefix) {
    auto* widget = As<QListWidget>(Live(list));
    if (!widget) return -1;
    const QString wanted = FromUtf16(prefix);
    for (int row = 0; row < widget->count(); ++row) {
        if (widget->item(row)->text().startsWith(wanted, Qt::CaseInsensitive)) {
            const QSignalBlocker quiet(widget);
            widget->setCurrentRow(row);
            return row;
        }
    }
    return -1;
}

int QtWindowSystem::ListBoxSelection(WindowHandle list) {
    auto* widget = As<QListWidget>(Live(list));
    if (!widget || !widget->currentItem() || !widget->currentItem()->isSelected()) return -1;
    return widget->currentRow();
}

int QtWindowSystem::ListBoxCount(WindowHandle list) {
    auto* widget = As<QListWidget>(Live(list));
    return widget ? widget->count() : 0;
}

std::u16string QtWindowSystem::ListBoxText(WindowHandle list, int index) {
    auto* widget = As<QListWidget>(Live(list));
    if (!widget || index < 0 || index >= widget->count()) return {};
    return ToUtf16(widget->item(index)->text());
}

FontRequest QtWindowSystem::ControlFont(WindowHandle control) {
    PlatformWindow* window = Live(control);
    if (!window || !window->widget) return {};
    const QFont font = window->widget->font();
    FontRequest request;
    request.face = ToUtf16(font.family());
    request.height = QFontMetrics(font).height();
    request.weight = font.weight() >= QFont::Bold ? 700 : font.weight() >= QFont::Medium ? 500 : 400;
    request.underline = font.underline();
    return request;
}

void QtWindowSystem::SetControlFont(WindowHandle control, const FontRequest& request) {
    PlatformWindow* window = Live(control);
    if (!window || !window->widget) return;
    QFont font = window->widget->font();
    if (!request.face.empty()) font.setFamily(FromUtf16(request.face));
    font.setWeight(request.weight >= 700 ? QFont::Bold : request.weight >= 500 ? QFont::Medium : QFont::Normal);
    // A request's height is the whole character cell; Qt sizes a font by its em, which is smaller.
    if (request.height > 0) {
        int size = request.height;
        font.setPixelSize(size);
        while (size > 1 && QFontMetrics(font).height() > request.height) font.setPixelSize(--size);
    }
    font.setUnderline(request.underline);
    window->widget->setFont(font);
    window->widget->update();
}

bool QtWindowSystem::ControlFontHasGlyphs(WindowHandle control, std::u16string_view text) {
    PlatformWindow* window = Live(control);
    if (!window || !window->widget) return true;
    // The raw font is what an edit box of ours draws with, fallback family included.
    const QRawFont raw = QRawFont::fromFont(window->widget->font());
    if (!raw.isValid()) return false;
    for (char16_t unit : text)
        if (!raw.supportsCharacter(QChar(unit))) return false;
    return true;
}

bool QtWindowSystem::IsButtonChecked(WindowHandle button) {
    auto* widget = As<QAbstractButton>(Live(button));
    return widget && widget->isChecked();
}

void QtWindowSystem::SetButtonChecked(WindowHandle button, bool checked) {
    auto* widget = As<QAbstractButton>(Live(button));
    if (!widget) return;
    const QSignalBlocker quiet(widget);
    // Radio buttons of one group exclude each other only while checking; unchecking needs this.
    widget->setAutoExclusive(false);
    widget->setChecked(checked);
    widget->setAutoExclusive(qobject_cast<QRadioButton*>(widget) != nullptr);
}

}  // namespace lumenta
