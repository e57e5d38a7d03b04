#pragma once
// An edit box that shows its text exactly in string order: one glyph per character, left to
// right, no bidi reordering and no shaping. The reader keeps right-to-left text in display
// order, so a Qt line edit, which reorders Hebrew, would show it backwards.

#include <functional>
#include <vector>

#include <QRawFont>
#include <QString>
#include <QWidget>

namespace lumenta {

class DisplayEdit : public QWidget {
public:
    DisplayEdit(bool multiLine, Qt::Alignment alignment, bool border, QWidget* parent);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void setMaxLength(int characters);
    // Replaces the selection (or inserts at the caret) with as much of `text` as the limit allows.
    void insert(const QString& text);
    int selectionStart() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    // Selects start..end with the caret at `end`; an empty selection only places the caret.
    void setSelection(int start, int end);
    // The text position nearest to a point in the widget.
    int PositionAt(QPoint point) const;

    std::function<void()> onChanged;
    // Turns typed or pasted text into what goes in; none lets everything in as it is.
    std::function<QString(const QString&)> translate;
    // Typed and pasted text goes in before the caret, which stays before it, and Backspace and
    // Delete remove the character after and before the caret: the box fills from right to left.
    bool fillsLeftward = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Line {
        int start = 0;  // text positions
        int end = 0;
        int x = 0;               // left edge of the first glyph, in widget pixels
        int y = 0;               // top of the line
        std::vector<int> edges;  // x of every position start..end, from the left edge
    };
    std::vector<Line> Layout() const;
    void Changed();
    void RemoveSelection();
    // Typed or pasted text, through `translate`, placed as `fillsLeftward` says.
    void Enter(const QString& text);
    void Paste();

    QString text_;
    int anchor_ = 0;
    int caret_ = 0;
    int maxLength_ = 32767;
    bool multiLine_;
    Qt::Alignment alignment_;
    bool border_;
    QRawFont raw_;
};

}  // namespace lumenta
