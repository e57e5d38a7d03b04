/*
 * Keeps the text in text_ with the selection between anchor_ and caret_, and paints it glyph by
 * glyph at positions it works out itself. Edits go through RemoveSelection and insert, and Enter
 * adds the translate step, the length limit and the leftward fill; those that change the text end
 * in Changed, which repaints and calls onChanged. Layout is rebuilt from raw_ on every paint and
 * every hit test, so wrapping and scrolling are never stored, and PositionAt maps mouse points
 * back onto the same edges that paintEvent draws at.
 */
#include "platform/qt/qt_display_edit.h"
#include "platform/qt/qt_latin_keys.h"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumenta {
namespace {

// Pixels between the widget's edge and the text on every side; Layout takes it twice from the
// width.
constexpr int kMargin = 3;
// UTF-16 units of pasted text allowed per character the box has room for: a letter with its
// points and marks, or a pair of surrogates, stays well within.
constexpr qsizetype kUnitsPerCharacter = 16;

}  // namespace

DisplayEdit::DisplayEdit(bool multiLine, Qt::Alignment alignment, bool border, QWidget* parent)
    : QWidget(parent), multiLine_(multiLine), alignment_(alignment), border_(border), raw_(QRawFont::fromFont(font())) {
    // Strong focus lets both Tab and a click give the box the keyboard; the input method attribute
    // is what brings composed text to inputMethodEvent.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void DisplayEdit::setText(const QString& text) {
    // Cuts to maxLength_ UTF-16 units and puts the caret, with no selection, after the last one;
    // Changed then runs onChanged, so setting the text notifies too.
    text_ = text.left(maxLength_);
    anchor_ = caret_ = static_cast<int>(text_.size());
    Changed();
}

void DisplayEdit::setMaxLength(int characters) {
    // A limit below one becomes one. Shrinking under the current text cuts it through setText:
    // with a limit of 3, "abcde" becomes "abc" with the caret at 3.
    maxLength_ = std::max(1, characters);
    if (text_.size() > maxLength_) setText(text_);
}

void DisplayEdit::RemoveSelection() {
    const int start = selectionStart();
    // An empty selection removes nothing. There is no repaint or notification here, so each caller
    // follows with Changed or insert.
    text_.remove(start, selectionEnd() - start);
    anchor_ = caret_ = start;
}

void DisplayEdit::insert(const QString& text) {
    RemoveSelection();
    // Room is counted after the selection is gone: with limit 5, text "abc" and no selection,
    // inserting "xyz" puts in only "xy", and the caret ends after it.
    const QString fitting = text.left(std::max<qsizetype>(0, maxLength_ - text_.size()));
    text_.insert(caret_, fitting);
    anchor_ = caret_ = caret_ + static_cast<int>(fitting.size());
    Changed();
}

void DisplayEdit::Enter(const QString& typed) {
    // The selection counts as free room, since insert removes it first: limit 10 and 8 units with
    // 2 selected leave room 4.
    const qsizetype room = maxLength_ - (text_.size() - (selectionEnd() - selectionStart()));
    if (room <= 0) return;
    // Only the beginning of a long paste can fit: it alone is translated, with room for the
    // points and marks that may come with each letter.
    const QString fitting = typed.left(room * kUnitsPerCharacter);
    QString text = translate ? translate(fitting) : fitting;
    if (text.isEmpty()) return;
    // Filling leftward, the text is in display order: its beginning is at the right.
    if (fillsLeftward && text.size() > room) text = text.right(room);
    // The length with the selection gone, so the difference after insert is what really went in,
    // even when insert cut the text further.
    const int before = static_cast<int>(text_.size()) - (selectionEnd() - selectionStart());
    insert(text);
    if (fillsLeftward) {
        const int entered = static_cast<int>(text_.size()) - before;
        // Moves the caret back to the start of what was entered, so it stays before the new text;
        // insert has already run Changed with the caret after it, so only a repaint is left to do.
        anchor_ = caret_ = caret_ - entered;
        update();
    }
}

void DisplayEdit::Paste() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard) Enter(clipboard->text());
}

void DisplayEdit::setSelection(int start, int end) {
    const int length = static_cast<int>(text_.size());
    anchor_ = std::clamp(start, 0, length);
    caret_ = std::clamp(end, 0, length);
    update();
}

void DisplayEdit::Changed() {
    update();
    if (onChanged) onChanged();
}

std::vector<DisplayEdit::Line> DisplayEdit::Layout() const {
    const int available = std::max(1, width() - 2 * kMargin);
    const int lineHeight = std::max(1, static_cast<int>(std::ceil(raw_.ascent() + raw_.descent())));
    // Whole-pixel advances, one per UTF-16 unit, as the engine measures.
    std::vector<int> advances(static_cast<std::size_t>(text_.size()), 0);
    if (!text_.isEmpty() && raw_.isValid()) {
        QList<quint32> glyphs = raw_.glyphIndexesForString(text_);
        // Advances are taken only when the font gives one glyph per UTF-16 unit; otherwise every
        // one stays zero.
        if (glyphs.size() == text_.size()) {
            QList<QPointF> steps = raw_.advancesForGlyphIndexes(glyphs);
            for (qsizetype i = 0; i < steps.size(); ++i) advances[static_cast<std::size_t>(i)] = qRound(steps[i].x());
        }
    }
    std::vector<Line> lines;
    int start = 0;
    const int length = static_cast<int>(text_.size());
    // A do-while, so even empty text has one line: PositionAt takes front() and paint draws the
    // caret from it.
    do {
        Line line;
        line.start = start;
        // edges gets one entry per position from start to end, both included: edges[i] is the x of
        // position start + i.
        line.edges.push_back(0);
        int x = 0, k = start;
        while (k < length) {
            if (multiLine_ && text_[k] == u'\n') break;
            const int next = x + advances[static_cast<std::size_t>(k)];
            // A line breaks before a unit that would overflow, but never before its first unit, so
            // a unit wider than the box takes a line to itself and the loop always moves on. With
            // 20 pixels of room and 8 per unit, "abcd" lays out as "ab" and "cd".
            if (multiLine_ && next > available && k > start) break;
            x = next;
            line.edges.push_back(x);
            ++k;
        }
        line.end = k;
        line.y = kMargin + static_cast<int>(lines.size()) * lineHeight;
        // x now holds the line's width, so the free space is available minus x; centring puts half
        // of it on the left.
        if (alignment_ & Qt::AlignRight) {
            line.x = kMargin + available - x;
        } else if (alignment_ & Qt::AlignHCenter) {
            line.x = kMargin + (available - x) / 2;
        } else {
            line.x = kMargin;
        }
        // A single line wider than the box scrolls so that the caret stays in sight.
        if (!multiLine_ && x > available) {
            const int caretX = line.x + line.edges[static_cast<std::size_t>(caret_ - line.start)];
            if (caretX < kMargin) line.x += kMargin - caretX;
            if (caretX > kMargin + available) line.x -= caretX - (kMargin + available);
        }
        lines.push_back(std::move(line));
        // A newline ends its line and belongs to neither line; skipping it makes the next line
        // start after it.
        start = (k < length && text_[k] == u'\n') ? k + 1 : k;
    } while (multiLine_ && start < length);
    return lines;
}

int DisplayEdit::PositionAt(QPoint point) const {
    std::vector<Line> lines = Layout();
    const Line* line = &lines.front();
    // Takes the last line whose top is at or above the point, so a point above the first line
    // still lands on it.
    for (const Line& candidate : lines)
        if (point.y() >= candidate.y) line = &candidate;
    int best = line->start;
    int bestDistance = INT32_MAX;
    // Picks the nearest edge on that line; because the test is strictly less-than, a tie goes to
    // the earlier position.
    for (std::size_t i = 0; i < line->edges.size(); ++i) {
        const int distance = std::abs(line->x + line->edges[i] - point.x());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = line->start + static_cast<int>(i);
        }
    }
    return best;
}

void DisplayEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), isEnabled() ? palette().base() : palette().window());
    if (border_) {
        painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
        // Shrunk by one because a one-pixel pen draws a rectangle one pixel wider and taller than
        // it is given.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    const int ascent = qRound(raw_.ascent());
    const int lineHeight = std::max(1, static_cast<int>(std::ceil(raw_.ascent() + raw_.descent())));
    QColor selection = palette().color(QPalette::Highlight);
    // The translucent highlight is painted before the glyphs, so the text stays on top of it.
    selection.setAlpha(90);
    for (const Line& line : Layout()) {
        const int from = std::max(selectionStart(), line.start), to = std::min(selectionEnd(), line.end);
        if (from < to)
            painter.fillRect(QRect(line.x + line.edges[static_cast<std::size_t>(from - line.start)], line.y,
                                   line.edges[static_cast<std::size_t>(to - line.start)] -
                                       line.edges[static_cast<std::size_t>(from - line.start)],
                                   lineHeight),
                             selection);
        if (line.end > line.start && raw_.isValid()) {
            QGlyphRun run;
            run.setRawFont(raw_);
            const QString part = text_.mid(line.start, line.end - line.start);
            run.setGlyphIndexes(raw_.glyphIndexesForString(part));
            QList<QPointF> positions;
            // Each glyph goes where Layout put its position, with the baseline one ascent below
            // the line's top; the run is drawn at origin (0, 0) because these positions are
            // already in widget pixels.
            for (int i = 0; i < line.end - line.start; ++i)
                positions.append(QPointF(line.x + line.edges[static_cast<std::size_t>(i)], line.y + ascent));
            run.setPositions(positions);
            painter.setPen(palette().color(QPalette::Text));
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        // The caret is a one-pixel bar, drawn only while the box has the focus.
        if (hasFocus() && caret_ >= line.start && caret_ <= line.end) {
            const int x = line.x + line.edges[static_cast<std::size_t>(caret_ - line.start)];
            painter.fillRect(QRect(x, line.y, 1, lineHeight), palette().color(QPalette::Text));
        }
    }
}

void DisplayEdit::keyPressEvent(QKeyEvent* event) {
    // With Shift, a move changes only the caret and the anchor stays, so the selection grows.
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int length = static_cast<int>(text_.size());
    auto moveTo = [&](int position) {
        caret_ = std::clamp(position, 0, length);
        if (!extend) anchor_ = caret_;
        update();
    };
    switch (event->key()) {
    // Left and Right step one UTF-16 unit; Home and End go to the ends of the whole text, not of a
    // line.
    case Qt::Key_Left:
        moveTo(caret_ - 1);
        return;
    case Qt::Key_Right:
        moveTo(caret_ + 1);
        return;
    case Qt::Key_Home:
        moveTo(0);
        return;
    case Qt::Key_End:
        moveTo(length);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (selectionStart() == selectionEnd()) {
            // Filling leftward, the character entered last stands after the caret.
            const bool after = (event->key() == Qt::Key_Backspace) == fillsLeftward;
            // Normally Backspace takes caret - 1 and Delete takes caret; filling leftward they
            // swap. The one unit is selected and then removed the same way a selection is.
            const int at = after ? caret_ : caret_ - 1;
            // Nothing to remove at that end: the text is unchanged and nobody is notified.
            if (at < 0 || at >= length) return;
            anchor_ = at;
            caret_ = at + 1;
        }
        RemoveSelection();
        Changed();
        return;
    default:
        break;
    }
    if (MatchesOnLatinKey(*event, QKeySequence::SelectAll)) {
        setSelection(0, length);
        return;
    }
    if (MatchesOnLatinKey(*event, QKeySequence::Paste)) {
        Paste();
        return;
    }
    const QString typed = event->text();
    // Every unit must be printable, which keeps the control characters some keys produce out of
    // the text; Ctrl and Alt combinations count as shortcuts, not typing.
    const bool printable =
        !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Enter(typed);
        return;
    }
    // Enter, Escape, Tab and the rest belong to the dialog.
    event->ignore();
}

void DisplayEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is entered; a composition still in progress is not shown.
    if (!event->commitString().isEmpty()) Enter(event->commitString());
    event->accept();
}

void DisplayEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    caret_ = PositionAt(event->position().toPoint());
    // Shift-click keeps the old anchor and so selects from it to the click.
    if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = caret_;
    update();
}

void DisplayEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    // Dragging moves only the caret; the anchor stays where the press put it.
    caret_ = PositionAt(event->position().toPoint());
    update();
}

void DisplayEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // raw_ is made from the font only at construction and here, so a new widget font must
        // replace it before Layout and paint use it.
        raw_ = QRawFont::fromFont(font());
        update();
    }
}

void DisplayEdit::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints because the border colour and the caret both follow the focus.
    update();
}

void DisplayEdit::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace lumenta
