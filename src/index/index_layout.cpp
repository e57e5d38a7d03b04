#include <algorithm>

#include "index/index_view.h"
#include "text/conversion.h"
#include "text/letter_code.h"
#include "text/run_drawing.h"

namespace lumenta {
namespace {

constexpr int kNoLimit = 0x7FFF;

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

private:
    bool Record(const IndexRecord& record) {
        int indentation = record.indent * kIndexIndentUnit;
        if (indentation >= view_.width) indentation = 0;
        if ((record.format ^ previousFormat_) & kIndexStyleMask) {
            IndexViewSelectFont(&view_, record.format, false);
            textHeight_ = view_.dc.GetTextMetrics().height;
        }
        previousFormat_ = record.format;
        const int n = static_cast<int>(record.text.size());
        if (!Reverse(record.text)) return false;
        const std::uint8_t* copy = copy_.get();
        int s = 0;
        int remaining = n;
        for (;;) {
            while (s < n && copy[s] == ' ') {
                ++s;
                --remaining;
            }
            if (s >= n) return true;
            if (!EnsureLine()) return false;
            int width = view_.width - indentation;
            int k = remaining;
            MeasureRun(view_.dc, copy + s, width, k);
            k = std::clamp(k, 0, remaining);
            if (k < remaining && copy[s + k] != ' ') {
                // Break at the last space of the fitting run; a word wider than the line is cut.
                int p = k - 1;
                while (p >= 1 && copy[s + p] != ' ') --p;
                if (p >= 1) {
                    k = p;
                    width = kNoLimit;
                    MeasureRun(view_.dc, copy + s, width, k);
                    k = std::clamp(k, 1, p);
                }
            }
            if (k == 0) {
                // Not even one letter fits: the line takes one anyway, with the points that go
                // with it, so that every line moves the layout on.
                k = 1;
                while (k < remaining && IsPointCode(copy[s + k])) ++k;
                width = kNoLimit;
                int counted = k;
                MeasureRun(view_.dc, copy + s, width, counted);
            }
            Store(record, n, s, k, width, indentation);
            s += k;
            remaining -= k;
        }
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

    bool EnsureLine() { return EnsureLineRoom(view_, line_, view_.context.allocate); }

    void Store(const IndexRecord& record, int n, int s, int k, int width, int indentation) {
        IndexLine& line = view_.lines[line_];
        line.offset = static_cast<std::uint16_t>(record.textOffset() + n - s - k);
        line.count = static_cast<std::uint16_t>(k);
        line.width = static_cast<std::uint16_t>(std::max(0, width));
        line.x = static_cast<std::uint16_t>(view_.left + view_.width - indentation - line.width);
        line.height = static_cast<std::uint16_t>(textHeight_);
        line.key = record.key;
        line.flags = record.format;
        if (line.flags & kIndexShown) ++view_.visibleCount;
        ++line_;
    }

    IndexView& view_;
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
