#include "view/line_layout.h"

#include <algorithm>
#include <span>

#include "text/letter_code.h"
#include "text/line_breaking.h"
#include "text/run_drawing.h"

namespace lumenta {
namespace {

inline constexpr std::uint8_t kAlignMask = 0x60;
inline constexpr std::uint8_t kAlignRight = 0x20;
inline constexpr std::uint8_t kAlignCentre = 0x40;
inline constexpr std::uint8_t kIndentMask = 0x3F;
inline constexpr int kRulePixelsMax = 160;  // width bytes above it are 2 % steps of the page

// Offsets are 16-bit: a record that does not end inside the first 64 KB is not read.
std::span<const std::uint8_t> Addressable(const ParagraphStream& stream) {
    const auto bytes = stream.bytes();
    return bytes.first(std::min<std::size_t>(bytes.size(), 0xFFFF));
}

bool Refused(std::span<const std::uint8_t> bytes) {
    const auto first = ReadParagraph(bytes, 0);
    return !first || (!first->isRule() && first->text.empty());
}

void ClearCounts(TextView& view) {
    view.matchStart = view.matchEnd = 0;
    view.visualLineCount = 0;
    view.maxTopLine = 0;
}

// One pass of the layout over a stream, writing the view's line records.
class LayoutPass {
public:
    LayoutPass(TextView& view, std::span<const std::uint8_t> bytes) : view_(view), bytes_(bytes) {}

    // Done, or NoMemory with the all-zero record at the line that found no room.
    LayoutStatus Run() {
        lineHeight_ = view_.dc.GetTextMetrics().height;
        std::uint8_t previousSecond = 0;
        for (const ParagraphRecord& record : Paragraphs(bytes_)) {
            const std::uint8_t b = record.second;
            int hangClass = b >> 6;
            if (hangClass != 0 && !record.text.empty() && record.text[0] == ' ' && line_ > 0) {
                // A continuation carries on at the indent the previous record reached.
                if ((b & kIndentMask) != (previousSecond & kIndentMask))
                    indent_ = static_cast<std::uint16_t>(indent_ + (b & kIndentMask) - (previousSecond & kIndentMask));
                hangClass = 0;
            } else {
                indent_ = b;
            }
            previousSecond = b;
            const bool stored = record.isRule() ? Rule(record) : Text(record, hangClass);
            if (!stored) {
                Close();
                return LayoutStatus::NoMemory;
            }
        }
        Close();
        if (line_ > 0 && (view_.lines[line_ - 1].flags & kFormatSpaceAfter)) {
            view_.lines[line_ - 1].flags &= ~kFormatSpaceAfter;
            --view_.visualLineCount;
        }
        return LayoutStatus::Done;
    }

    // What BreakLines asks of the lines' keeper.
    bool RoomForLine() { return EnsureLineRoom(view_, std::size_t(line_), nullptr); }
    int LineLimit() const { return view_.pageWidth - indent_; }
    // Right-to-left paragraphs are measured by the width table, left-to-right ones by the platform.
    void Measure(const std::uint8_t* run, int& width, int& count) {
        if (rightToLeft_) MeasureRunWithTable(view_.widths, run, width, count);
        else MeasureRun(view_.dc, run, width, count);
    }
    void Keep(const BrokenLine& broken) {
        Store(broken);
        indent_ = static_cast<std::uint16_t>(indent_ + broken.hang);
        if (broken.last) {
            view_.lines[line_].flags = format_;
            if (format_ & kFormatSpaceAfter) ++view_.visualLineCount;
        } else {
            view_.lines[line_].flags = format_ & 0x7F;
        }
        ++line_;
    }

private:
    void Close() {
        view_.lines[line_] = LineRecord{};
        view_.lineCount = static_cast<std::uint16_t>(line_);
        view_.visualLineCount = static_cast<std::uint16_t>(view_.visualLineCount + line_);
    }

    bool Rule(const ParagraphRecord& record) {
        const int b = record.second;
        if (b == 0) return true;
        if (!RoomForLine()) return false;
        const int page = view_.pageWidth;
        int width = b <= kRulePixelsMax ? b : (b - kRulePixelsMax) * page * 2 / 100;
        width = std::max(0, std::min(width, page));
        int x = view_.pageLeft;
        if ((record.format & kAlignMask) == kAlignRight) x = view_.pageLeft + page - width;
        else if ((record.format & kAlignMask) == kAlignCentre) x = view_.pageLeft + (page - width) / 2;
        view_.lines[line_] = LineRecord{record.textOffset(),
                                        0,
                                        static_cast<std::uint16_t>(x),
                                        0,
                                        static_cast<std::uint16_t>(width),
                                        static_cast<std::uint16_t>(lineHeight_),
                                        record.format};
        ++line_;
        if (record.format & kFormatSpaceAfter) ++view_.visualLineCount;
        return true;
    }

    bool Text(const ParagraphRecord& record, int hangClass) {
        const std::uint8_t format = record.format;
        if ((format ^ previousFormat_) & kStyleKeyMask) {
            SelectStyleFont(&view_, format);
            lineHeight_ = view_.dc.GetTextMetrics().height;
        }
        previousFormat_ = format;
        const int n = static_cast<int>(record.text.size());
        int hang = 0;
        if (hangClass != 0) {
            indent_ &= 0xFF3F;
            hang = (hangClass + 1) * view_.dc.GetTextMetrics().maxCharWidth / 2;
        }
        const bool rightToLeft = format & kFormatRightToLeft;
        // Only what right-to-left text holds is measured by the table.
        if (rightToLeft) WantWidths(view_, format, record.text);
        const std::uint8_t* work = record.text.data();
        ByteBuffer reversed;
        if (rightToLeft) {
            // Lines are broken in reading order, so work on the text read from its last byte.
            reversed = ByteBuffer::Allocate(std::size_t(n) + 1);
            if (!reversed) return false;
            std::reverse_copy(record.text.begin(), record.text.end(), reversed.data());
            reversed[std::size_t(n)] = 0;
            work = reversed.data();
        }
        if (indent_ >= view_.pageWidth) indent_ = 0;
        format_ = format;
        rightToLeft_ = rightToLeft;
        textOffset_ = record.textOffset();
        n_ = n;
        return BreakLines(*this, work, n, hang, LineBreakRules{rightToLeft, true});
    }

    void Store(const BrokenLine& broken) {
        // Left to right, a line starts at its hanging word; right to left, the run is found in
        // the stored text, which is the working text read backwards.
        const int offset = rightToLeft_ ? textOffset_ + n_ - broken.start - broken.count : textOffset_ + broken.lead;
        const int page = view_.pageWidth;
        const int hang = broken.hang;
        const int width = broken.width;
        int x;
        switch (format_ & kAlignMask) {
        case kAlignRight:
            x = view_.pageLeft + page - indent_ - hang - width;
            break;
        case kAlignCentre:
            x = view_.pageLeft + indent_ + (page - indent_ - hang - width) / 2;
            break;
        default:
            x = view_.pageLeft + indent_ + hang;
            break;
        }
        LineRecord& line = view_.lines[line_];
        line.offset = static_cast<std::uint16_t>(offset);
        line.length = static_cast<std::uint16_t>(broken.count);
        line.x = static_cast<std::uint16_t>(x);
        line.hang = static_cast<std::uint16_t>(hang);
        line.width = static_cast<std::uint16_t>(width);
        line.height = static_cast<std::uint16_t>(lineHeight_);
    }

    TextView& view_;
    std::span<const std::uint8_t> bytes_;
    int line_ = 0;
    int lineHeight_ = 0;
    std::uint8_t previousFormat_ = 1;  // of the last text record; its style font is selected
    std::uint16_t indent_ = 0;         // the indent accumulator
    // The text record being broken into lines.
    std::uint8_t format_ = 0;
    bool rightToLeft_ = false;
    int textOffset_ = 0;
    int n_ = 0;
};

LayoutStatus LayOut(TextView& view, std::span<const std::uint8_t> bytes) {
    if (!EnsureLineTable(view, nullptr)) return LayoutStatus::NoMemory;
    const StyleFontScope font(view, 1);
    return LayoutPass(view, bytes).Run();
}

}  // namespace

LayoutStatus LayoutText(TextView* view, ParagraphStream stream, bool releasePrevious) {
    if (!view) return LayoutStatus::NoView;
    ClearCounts(*view);
    if (!stream) {
        if (releasePrevious) view->text = ParagraphStream();
        return LayoutStatus::NoStream;
    }
    if (Refused(Addressable(stream))) return LayoutStatus::Refused;
    if (releasePrevious) view->text = ParagraphStream();
    const LayoutStatus status = LayOut(*view, Addressable(stream));
    if (status != LayoutStatus::Done) {
        // The partial lines point into `stream`, which goes now: a view that keeps its old text
        // must not draw them over it.
        if (view->text && view->lines) {
            view->lines[0] = LineRecord{};
            view->lineCount = 0;
            view->visualLineCount = 0;
        }
        return status;
    }
    view->text = std::move(stream);
    ComputeMaxTopLine(view);
    return LayoutStatus::Done;
}

LayoutStatus RelayoutText(TextView* view) {
    if (!view) return LayoutStatus::NoView;
    ClearCounts(*view);
    if (!view->text) return LayoutStatus::NoStream;
    const auto bytes = Addressable(view->text);
    if (Refused(bytes)) return LayoutStatus::Refused;
    const LayoutStatus status = LayOut(*view, bytes);
    if (status == LayoutStatus::Done) ComputeMaxTopLine(view);
    return status;
}

int ComputeMaxTopLine(TextView* view) {
    if (!view || !view->lines || view->visualLineCount == 0 || view->lineCount == 0) return -1;
    int room = static_cast<std::int16_t>(view->pageHeight);
    int fitting = 0;
    for (int j = view->lineCount - 1; j >= 0; --j) {
        const LineRecord& line = view->lines[j];
        if (room < line.height) break;
        room -= line.height;
        ++fitting;
        if (line.flags & kFormatSpaceAfter) {
            room -= line.height;
            ++fitting;
        }
    }
    // The empty line below the topmost record counted fits; that record itself does not.
    if (room < 0) --fitting;
    view->maxTopLine = static_cast<std::uint16_t>(view->visualLineCount - fitting);
    return view->maxTopLine;
}

}  // namespace lumenta
