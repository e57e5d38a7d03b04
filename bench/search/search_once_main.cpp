// One search over the whole edition as a program of its own, for the benchmark that sets it
// beside grep as a process: Search Again for the pattern in the first argument with no lesson
// current, so every lesson is decompressed and scanned. Prints 1 when found, else 0.
#include <cstdio>
#include <string>

#include "platform/dialog.h"
#include "search/search_again.h"

namespace {

class SilentBoxes final : public lumenta::MessageBoxes {
public:
    lumenta::MessageAnswer ShowMessageBox(const lumenta::MessageBoxRequest&) override {
        return lumenta::MessageAnswer::Ok;
    }
};

struct NoReader final : lumenta::SearchReader {
    lumenta::TextView* View() override { return nullptr; }
    std::uint16_t Lesson() const override { return 0; }
    bool ShowLesson(std::uint16_t, lumenta::ParagraphStream) override { return false; }
    void RedrawView() override {}
    void UpdateBookmarkCheck(lumenta::WindowHandle) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATTERN\n", argv[0]);
        return 2;
    }
    std::string pattern = argv[1];
    pattern.resize(34, '\0');
    SilentBoxes silent;
    const lumenta::ScopedRole<lumenta::MessageBoxes> boxes(&silent);
    NoReader reader;
    std::printf("%d\n", lumenta::SearchAgain(reader, pattern, nullptr));
    return 0;
}
