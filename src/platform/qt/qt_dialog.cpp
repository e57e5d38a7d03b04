/*
 * Builds dialogs from program templates, runs them modally, and shows message boxes.
 * RunDialogFromTemplate creates the dialog record and frame, turns template units into pixels from
 * the font, builds each control with BuildControl, sends InitDialog, places the focus and runs a
 * local event loop until EndDialog sets the end code. Clicks, text and selection changes reach the
 * dialog procedure as command messages; standard and added buttons go through
 * QtWindowSystem::DialogCommand, which ends the dialog when the procedure leaves the command
 * unhandled. Records are looked up again through Live or Alive after each dispatch, since a
 * procedure may destroy the dialog.
 */
#include <cmath>

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/bitmap.h"
#include "platform/qt/qt_dialog_focus.h"
#include "platform/qt/qt_display_edit.h"
#include "platform/qt/qt_picture_control.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"
#include "platform/ui_text.h"
#include "platform/window_image.h"
#include "platform/qt/qt_window_placement.h"

namespace lumenta {
namespace {

// Draws an entry as usual, then its mark at the right end, in the entry's own colour.
class MarkedEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QString mark = index.data(kMarkRole).toString();
        if (mark.isEmpty()) return;
        painter->save();
        // The pen follows the selection so the mark stays readable on the highlight, and the text
        // sits right-aligned 4 pixels in from the entry's edge; save and restore keep this pen
        // from reaching the next entry painted.
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, mark);
        painter->restore();
    }
};

// Class name stored on the control's record; every kind not listed, radio, push and owner-drawn
// buttons among them, counts as a button.
const char* ClassNameOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Text:
    case ControlKind::Bitmap:
        return "static";
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return "edit";
    case ControlKind::ListBox:
        return "listbox";
    default:
        return "button";
    }
}

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QtWindowSystem& system) : system_(system) {}

    LResult RunDialogFromTemplate(WindowHandle owner, const DialogTemplate& dialogTemplate, WindowProc procedure,
                                  std::any parameter) override;
    void EndDialog(WindowHandle dialog, LResult code) override;
    const std::any* DialogParameter(WindowHandle dialog) override;
    WindowHandle DialogItem(WindowHandle dialog, int id) override;
    int ControlId(WindowHandle control) override;
    std::pair<int, int> DialogBaseUnits(WindowHandle dialog) override;
    bool AddDialogButton(WindowHandle dialog, int id, std::string_view text) override;
    bool AddDialogNote(WindowHandle dialog, std::string_view text) override;

private:
    void BuildControl(DialogWindow* dialog, const ControlTemplate& control);

    QtWindowSystem& system_;
};

void QtDialogs::BuildControl(DialogWindow* dialog, const ControlTemplate& control) {
    // The record is listed by order and by id before its widget exists; with a duplicate id,
    // emplace keeps the first control in controlsById while controls holds both.
    ControlWindow* window = system_.NewControl();
    window->owner = HandleOf(dialog);
    window->controlId = control.id;
    window->controlKind = control.kind;
    window->className = ClassNameOf(control.kind);
    dialog->controls.push_back(window);
    dialog->controlsById.emplace(control.id, window);
    QWidget* parent = dialog->client;
    const int bx = dialog->baseUnitX, by = dialog->baseUnitY;
    // Template units become pixels: x and width scale by baseUnitX / 4, y and height by baseUnitY
    // / 8. With baseUnitX 4 and baseUnitY 16, a control at (40, 24) sized 80 by 12 lands at (40,
    // 48) sized 80 by 24.
    QRect geometry(control.x * bx / 4, control.y * by / 8, control.width * bx / 4, control.height * by / 8);
    // The program's templates name their texts for translation under this context.
    const QString text = FromUtf8(Shown(UiText{"Dialog", control.text}));
    const auto id = static_cast<std::uint16_t>(control.id);
    // Captures handles, not pointers, and sends the command with the 16-bit id and the
    // notification code to the dialog only while the control is still live.
    auto notify = [this, dialogHandle = HandleOf(dialog), controlHandle = HandleOf(window), id](std::uint16_t code) {
        if (system_.Live(controlHandle))
            system_.Dispatch(system_.Live(dialogHandle), CommandMessage(id, code, controlHandle));
    };
    // Right wins over centre when a template sets both; neither means left.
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
        // Only a tab-stop picture becomes a PictureControl; a plain one is a QLabel that is given
        // no focus below.
        auto* label = (control.options & kControlTabStop) ? new PictureControl(system_, *window, parent)
                                                          : new QLabel(parent);
        if (BitmapHandle bitmap = system_.bitmaps().LoadBitmapResource(control.bitmapId)) {
            // On a denser screen each pixel becomes a square of whole pixels, so that a small
            // picture (the letter keyboard) stays sharp instead of being smoothed.
            const int density = std::max(1, static_cast<int>(std::ceil(parent->devicePixelRatioF())));
            QImage image = bitmap->image;
            if (density > 1) {
                image = image.scaled(image.size() * density, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                image.setDevicePixelRatio(density);
            }
            label->setPixmap(QPixmap::fromImage(image));
            // The geometry takes the bitmap's unscaled size in place of the template's, and the
            // bitmap is freed once the pixmap is made; a bitmap that fails to load leaves an empty
            // label at the template size.
            geometry.setSize(bitmap->image.size());
            system_.bitmaps().FreeBitmap(bitmap);
        }
        widget = label;
        break;
    }
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit: {
        auto* edit = new DisplayEdit(control.kind == ControlKind::MultiLineEdit, align,
                                     (control.options & kControlBorder) != 0, parent);
        edit->setText(text);
        // Every text change is reported as kNotifyTextChanged through the same liveness check.
        edit->onChanged = [notify] { notify(kNotifyTextChanged); };
        widget = edit;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSortingEnabled((control.options & kControlSorted) != 0);
        list->setItemDelegate(new MarkedEntryDelegate(list));
        // Told once the selection has moved: a click makes the entry current before it selects it.
        if (control.options & kControlNotify)
            QObject::connect(list, &QListWidget::itemSelectionChanged, [notify] { notify(kNotifySelectionChanged); });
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
            // With autoDefault off, Enter does not press a template push button just because it
            // has the focus.
            push->setAutoDefault(false);
            button = push;
        } else {
            button = new OwnerDrawButton(system_, *window, parent);
            button->setText(text);
        }
        QObject::connect(button, &QAbstractButton::clicked, [notify] { notify(kNotifyClicked); });
        widget = button;
        break;
    }
    }
    widget->setGeometry(PlacedForDirection(parent, geometry));
    // Assistive tools name a control by its text, as a sighted reader does.
    const bool named = control.kind != ControlKind::Edit && control.kind != ControlKind::MultiLineEdit;
    // Every '&' is dropped so mnemonic markers are not read out; edits stay unnamed because their
    // text is their content.
    if (named && !text.isEmpty()) widget->setAccessibleName(QString(text).remove(u'&'));
    // A text or a picture without a tab stop only shows something; other controls take the
    // focus from a click.
    const bool shows = control.kind == ControlKind::Text || control.kind == ControlKind::Bitmap;
    // Only a single-line edit keeps its own focus policy here; a multi-line edit without a tab
    // stop gets ClickFocus like a button or a list.
    if (!(control.options & kControlTabStop) && control.kind != ControlKind::Edit)
        widget->setFocusPolicy(shows ? Qt::NoFocus : Qt::ClickFocus);
    window->widget = widget;
    system_.Register(window, widget);
}

LResult QtDialogs::RunDialogFromTemplate(WindowHandle ownerHandle, const DialogTemplate& dialogTemplate,
                                         WindowProc procedure, std::any parameter) {
    // Once a quit has been posted no dialog is built and the answer is Cancel.
    if (system_.quitPosted()) return kCommandCancel;
    DialogWindow* dialog = system_.NewDialog();
    dialog->className = "dialog";
    dialog->procedure = procedure;
    const RecordPin pin(system_, dialog);  // read below after its window may have gone
    const WindowHandle handle = HandleOf(dialog);
    WindowRecord* owner = system_.Live(ownerHandle);
    dialog->owner = HandleOf(owner);
    // The dialog is listed among a framed owner's owned windows; with no live owner it has a null
    // owner handle and no parent widget.
    if (FramedWindow* framedOwner = Framed(owner)) framedOwner->owned.push_back(handle);
    dialog->parameter = std::move(parameter);
    QWidget* ownerWidget = owner ? owner->widget.data() : nullptr;
    auto* frame = new DialogFrame(system_, *dialog, ownerWidget);
    dialog->widget = frame;
    system_.Register(dialog, frame);
    frame->setWindowTitle(FromUtf8(Shown(UiText{"Dialog", dialogTemplate.caption})));
    frame->setAccessibleName(frame->windowTitle());
    frame->setModal(true);
    // The face "System" means the application font; any other face is built at the template's
    // point size.
    QFont font = dialogTemplate.fontFace == "System"
                     ? QApplication::font()
                     : QFont(FromUtf8(dialogTemplate.fontFace), dialogTemplate.fontPoints);
    frame->setFont(font);
    QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // baseUnitX is half the average letter width, rounded up, and baseUnitY is the font's line
    // height. Letters 182 pixels wide give 182 / 26 = 7, then (7 + 1) / 2 = 4. Both stay at least
    // 1, so scaled sizes never collapse to zero from the font alone.
    dialog->baseUnitX = std::max(1, (letters / 26 + 1) / 2);
    dialog->baseUnitY = std::max(1, metrics.height());

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    system_.AttachClientArea(dialog, frame, layout);
    // The client area is exactly the template's size; a button row, when there is one, adds its
    // own height below it.
    const QSize clientSize(dialogTemplate.width * dialog->baseUnitX / 4, dialogTemplate.height * dialog->baseUnitY / 8);
    int buttonRow = 0;
    if (dialogTemplate.okButton || dialogTemplate.cancelButton) {
        QDialogButtonBox::StandardButtons kinds;
        if (dialogTemplate.okButton) kinds |= QDialogButtonBox::Ok;
        if (dialogTemplate.cancelButton) kinds |= QDialogButtonBox::Cancel;
        auto* buttons = new QDialogButtonBox(kinds, frame);
        buttons->setContentsMargins(6, 4, 6, 4);
        QObject::connect(buttons, &QDialogButtonBox::accepted,
                         [this, handle] { system_.DialogCommand(AsDialog(system_.Live(handle)), kCommandOk); });
        QObject::connect(buttons, &QDialogButtonBox::rejected,
                         [this, handle] { system_.DialogCommand(AsDialog(system_.Live(handle)), kCommandCancel); });
        layout->addWidget(buttons);
        buttonRow = buttons->sizeHint().height();
    }
    // The frame is sized and the layout activated first, then the client area and its surface are
    // set to exactly the template size before any control is placed on it.
    frame->resize(clientSize.width(), clientSize.height() + buttonRow);
    layout->activate();
    dialog->client->resize(clientSize);
    dialog->surface.Resize(clientSize);
    for (const ControlTemplate& control : dialogTemplate.controls) BuildControl(dialog, control);

    // A nonzero reply from the procedure to InitDialog asks for the default focus below.
    const bool defaultFocus = system_.Dispatch(dialog, {Msg::InitDialog}) != 0;
    if (Alive(dialog)) {
        // Tab stops at controls only, unless the dialog's own area is all there is to reach.
        const bool tabbable = std::any_of(dialog->controls.begin(), dialog->controls.end(), [](WindowRecord* c) {
            return c->widget && (c->widget->focusPolicy() & Qt::TabFocus);
        });
        if (tabbable) dialog->client->setFocusPolicy(Qt::NoFocus);
        FrameDialogFocus(*dialog);
    }
    if (Alive(dialog) && (defaultFocus || !frame->focusWidget())) {
        // The default focus is the first control that takes it, else the dialog's own area,
        // which then gets the keys.
        QWidget* first = nullptr;
        // first is the first control in template order whose widget takes Tab focus; it gets the
        // focus only when InitDialog asked for it, otherwise the client area does.
        for (WindowRecord* control : dialog->controls)
            if (!first && control->widget && control->widget->focusPolicy() & Qt::TabFocus) first = control->widget;
        (first && defaultFocus ? first : static_cast<QWidget*>(dialog->client))->setFocus(Qt::OtherFocusReason);
    }
    if (Alive(dialog)) ShowDialogFocus(*dialog);
    LResult code = kCommandCancel;
    if (Alive(dialog)) {
        // An end code set during InitDialog skips showing and the loop; that code is returned as
        // it is.
        if (!dialog->endCode) {
            // A non-empty capture name shows the dialog, saves its image under that name instead
            // of waiting for the user, and ends it with Cancel unless the procedure has already
            // ended it.
            const std::string picture = TakeDialogCapture();
            // A picture is of the dialog at the size asked for, whatever screen there is.
            if (picture.empty()) PlaceOver(*frame, ownerWidget);
            frame->show();
            system_.windows().InvalidateWindow(handle, nullptr, true);
            if (!picture.empty()) {
                SetDialogCaptureResult(system_.pictures().SaveWindowImage(handle, picture));
                if (Alive(dialog) && !dialog->endCode) dialog->endCode = kCommandCancel;
            } else {
                QEventLoop loop;
                dialog->loop = &loop;
                // The loop is entered only if nothing ended the dialog or posted a quit while it
                // was being shown; EndDialog exits it through dialog->loop.
                if (!dialog->endCode && !system_.quitPosted()) loop.exec();
                dialog->loop = nullptr;
            }
        }
        // No end code means Cancel; the window is destroyed only after the code is read.
        code = dialog->endCode.value_or(kCommandCancel);
        system_.windows().DestroyAppWindow(handle);
    } else if (dialog->endCode) {
        code = *dialog->endCode;
    }
    // The owner gets the activation back only if it is still live.
    if (ownerWidget && system_.Live(dialog->owner)) ownerWidget->activateWindow();
    return code;
}

void QtDialogs::EndDialog(WindowHandle handle, LResult code) {
    DialogWindow* dialog = AsDialog(system_.Live(handle));
    // The first end code wins; later calls, and calls for a handle that is not a live dialog, do
    // nothing. Without a running loop the code simply waits to be read by RunDialogFromTemplate.
    if (!dialog || dialog->endCode) return;
    dialog->endCode = code;
    if (dialog->loop) dialog->loop->exit(0);
}

const std::any* QtDialogs::DialogParameter(WindowHandle handle) {
    DialogWindow* dialog = AsDialog(system_.Live(handle));
    // Points at the parameter held in the dialog's record; null for a handle that is not a live
    // dialog.
    return dialog ? &dialog->parameter : nullptr;
}

WindowHandle QtDialogs::DialogItem(WindowHandle handle, int id) {
    DialogWindow* dialog = AsDialog(system_.Live(handle));
    if (!dialog) return nullptr;
    const auto found = dialog->controlsById.find(id);
    // A control whose window has gone yields a null handle even though its id is still listed.
    return found != dialog->controlsById.end() && Alive(found->second) ? HandleOf(found->second) : nullptr;
}

int QtDialogs::ControlId(WindowHandle handle) {
    ControlWindow* control = AsControl(system_.Live(handle));
    // -1 marks a handle that is not a live control.
    return control ? control->controlId : -1;
}

std::pair<int, int> QtDialogs::DialogBaseUnits(WindowHandle handle) {
    DialogWindow* dialog = AsDialog(system_.Live(handle));
    // (0, 0) for a handle that is not a live dialog.
    return dialog ? std::pair{dialog->baseUnitX, dialog->baseUnitY} : std::pair{0, 0};
}

bool QtDialogs::AddDialogButton(WindowHandle handle, int id, std::string_view text) {
    DialogWindow* dialog = AsDialog(system_.Live(handle));
    QDialogButtonBox* buttons = dialog && dialog->widget ? dialog->widget->findChild<QDialogButtonBox*>() : nullptr;
    // Only a dialog that already has a button row can take a button, and the id must fit the
    // 16-bit command passed to DialogCommand.
    if (!buttons || id < 0 || id > 0xFFFF) return false;
    QPushButton* button = buttons->addButton(FromUtf8(text), QDialogButtonBox::ActionRole);
    button->setAccessibleName(FromUtf8(text).remove(u'&'));
    const auto command = static_cast<std::uint16_t>(id);
    QObject::connect(button, &QPushButton::clicked,
                     [this, handle, command] { system_.DialogCommand(AsDialog(system_.Live(handle)), command); });
    return true;
}

bool QtDialogs::AddDialogNote(WindowHandle handle, std::string_view text) {
    DialogWindow* dialog = AsDialog(system_.Live(handle));
    auto* layout = dialog && dialog->widget ? qobject_cast<QBoxLayout*>(dialog->widget->layout()) : nullptr;
    if (!layout) return false;
    auto* note = new QLabel(FromUtf8(text), dialog->widget);
    note->setObjectName(QStringLiteral("dialogNote"));
    note->setTextFormat(Qt::PlainText);
    note->setContentsMargins(6, 4, 6, 0);
    // Above the button row when there is one, else at the bottom.
    const bool buttons = dialog->widget->findChild<QDialogButtonBox*>() != nullptr;
    // The button row was added to the layout after the client area, so it is the last item and the
    // note goes just before it.
    layout->insertWidget(buttons ? layout->count() - 1 : layout->count(), note);
    const int width = std::max(dialog->widget->width(), note->sizeHint().width());
    // The frame widens only if the note is wider than it, and always grows by the note's height.
    dialog->widget->resize(width, dialog->widget->height() + note->sizeHint().height());
    layout->activate();
    return true;
}

class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QtWindowSystem& system) : system_(system) {}
    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;

private:
    QtWindowSystem& system_;
};

MessageAnswer QtMessageBoxes::ShowMessageBox(const MessageBoxRequest& request) {
    WindowRecord* owner = system_.Live(request.owner);
    QMessageBox box(owner ? owner->widget.data() : nullptr);
    box.setText(FromUtf8(request.text));
    // Selectable text is set to plain text, so the characters are shown as given.
    if (request.selectableText) {
        box.setTextFormat(Qt::PlainText);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box.setWindowTitle(FromUtf8(request.caption));
    box.setIcon(request.icon == MessageIcon::Stop          ? QMessageBox::Critical
                : request.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon);
    QAbstractButton* always = nullptr;
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoAlways:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        always = box.addButton(FromUtf8(request.alwaysText), QMessageBox::DestructiveRole);
        // Leaving the question unanswered must change nothing.
        box.setEscapeButton(QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    const int answer = box.exec();
    // The Always button is checked first, by the button clicked, because exec's result for an
    // added button is not one of the standard button values.
    if (always && box.clickedButton() == always) return MessageAnswer::Always;
    switch (answer) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        // Any other result, such as a close without a standard answer, gives Ok for an Ok box, No
        // for YesNoAlways and Cancel for YesNoCancel.
        if (request.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        return request.buttons == MessageButtons::YesNoAlways ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

}  // namespace

// Sends the command to the dialog's procedure; a reply of 0 ends the dialog with the command id as
// its code, unless the procedure destroyed or already ended it. A nonzero reply keeps the dialog
// open.
void QtWindowSystem::DialogCommand(DialogWindow* dialog, std::uint16_t id) {
    if (!Alive(dialog)) return;
    if (Dispatch(dialog, CommandMessage(id)) == 0 && Alive(dialog) && !dialog->endCode)
        dialogs_->EndDialog(HandleOf(dialog), id);
}

std::unique_ptr<Dialogs> MakeQtDialogs(QtWindowSystem& system) { return std::make_unique<QtDialogs>(system); }

std::unique_ptr<MessageBoxes> MakeQtMessageBoxes(QtWindowSystem& system) {
    return std::make_unique<QtMessageBoxes>(system);
}

}  // namespace lumenta
