#include <algorithm>

#include "index/index_view.h"
#include "text/conversion.h"
#include "text/line_breaking.h"
#include "text/run_drawing.h"

namespace lumenta {
namespace {

bool Refused(std::span<const std::uint8_t> stream) {
    const auto first = ReadIndexRecord(stream, 0);
    return !first || first->text.empty();
}

// One layout of the view's stream into its line table.
class IndexLayoutPass {
public:
    explicit IndexLayoutPass(IndexView& view) : view_(view) {}

    IndexStatus Run() {
        view_.visibleCount = 0;
        view_.maxTopLine = 0;
        if (!EnsureLineTable(view_, view_.context.allocate)) return IndexStatus::NoMemory;
        const RightToLeftRun run(view_.context.text);
        const KeptFont kept(view_.dc, IndexViewSelectFont(&view_, 0x01, false));
        textHeight_ = view_.dc.GetTextMetrics().height;
        IndexStatus status = IndexStatus::Done;
        for (const IndexRecord& record : IndexRecords(view_.stream.bytes())) {
            if (!Record(record)) {
                status = IndexStatus::NoMemory;
                break;
            }
        }
        view_.lines[line_] = IndexLine{};
        view_.lineCount = static_cast<std::uint16_t>(line_);
        IndexViewUpdateMaxTop(&view_);
        return status;
    }

    // What BreakLines asks of the lines' keeper. The index measures by the platform only.
    bool RoomForLine() { return EnsureLineRoom(view_, line_, view_.context.allocate); }
    int LineLimit() const { return view_.width - indentation_; }
    void Measure(const std::uint8_t* run, int& width, int& count) { MeasureRun(view_.dc, run, width, count); }
    void Keep(const BrokenLine& broken) {
        // The copy is the stored text read backwards: the line's bytes lie that far from its end.
        IndexLine& line = view_.lines[line_];
        line.offset = static_cast<std::uint16_t>(textEnd_ - broken.start - broken.count);
        line.count = static_cast<std::uint16_t>(broken.count);
        line.width = static_cast<std::uint16_t>(std::max(0, broken.width));
        line.x = static_cast<std::uint16_t>(view_.left + view_.width - indentation_ - line.width);
        line.height = static_cast<std::uint16_t>(textHeight_);
        line.key = record_->key;
        line.flags = record_->format;
        if (line.flags & kIndexShown) ++view_.visibleCount;
        ++line_;
    }

private:
    bool Record(const IndexRecord& record) {
        int indentation = record.indent * kIndexIndentUnit;
        if (indentation >= view_.width) indentation = 0;
        if ((record.format ^ previousFormat_) & kIndexStyleMask) {
            IndexViewSelectFont(&view_, record.format, false);
            textHeight_ = view_.dc.GetTextMetrics().height;
        }
        previousFormat_ = record.format;
        if (!Reverse(record.text)) return false;
        record_ = &record;
        textEnd_ = record.textOffset() + static_cast<int>(record.text.size());
        indentation_ = indentation;
        return BreakLines(*this, copy_.get(), static_cast<int>(record.text.size()), 0, LineBreakRules{true, false});
    }

    // The text read from its last byte, with a zero after it: lines are cut from its start.
    bool Reverse(std::span<const std::uint8_t> text) {
        const std::size_t needed = text.size() + 1;
        if (copyRoom_ < needed) {
            copy_.reset(static_cast<std::uint8_t*>(AllocateFrom(view_.context.allocate, needed)));
            copyRoom_ = copy_ ? needed : 0;
            if (!copy_) return false;
        }
        std::reverse_copy(text.begin(), text.end(), copy_.get());
        copy_[text.size()] = 0;
        return true;
    }

    IndexView& view_;
    const IndexRecord* record_ = nullptr;  // the record being broken into lines
    int textEnd_ = 0;                      // stream offset just past its text
    int indentation_ = 0;                  // its lines end this far from the right edge
    std::size_t line_ = 0;
    int textHeight_ = 0;
    std::uint8_t previousFormat_ = 0x01;
    std::unique_ptr<std::uint8_t[], ReleaseBlock> copy_;
    std::size_t copyRoom_ = 0;
};

void ClearLines(IndexView& view) {
    if (view.lines) view.lines[0] = IndexLine{};
    view.lineCount = 0;
    view.visibleCount = 0;
    view.maxTopLine = 0;
    view.topLine = 0;
}

}  // namespace

IndexStatus IndexViewLayout(IndexView* view, ByteBuffer stream, bool releaseOld) {
    if (!view) return IndexStatus::Missing;
    if (!stream) {
        if (releaseOld) {
            // The lines point into the stream: they go with it.
            view->stream = ByteBuffer();
            ClearLines(*view);
        }
        return IndexStatus::NoStream;
    }
    // A refused stream changes nothing: the lines on show keep the counts that describe them.
    if (Refused(AddressableIndex(stream.bytes()))) return IndexStatus::Empty;
    view->stream = std::move(stream);
    return IndexLayoutPass(*view).Run();
}

IndexStatus IndexViewRelayout(IndexView* view) {
    if (!view) return IndexStatus::Missing;
    if (!view->stream) return IndexStatus::NoStream;
    if (Refused(AddressableIndex(view->stream.bytes()))) return IndexStatus::Empty;
    return IndexLayoutPass(*view).Run();
}

}  // namespace lumenta
