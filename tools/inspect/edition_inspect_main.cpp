// lumenta-edition: looks inside the edition compiled into the program.
//   lumenta-edition list                 every stored record with its header fields and sizes
//   lumenta-edition raw NUMBER           the stored record as it is
//   lumenta-edition unpacked NUMBER      its U decompressed bytes, nothing appended
//   lumenta-edition stream NUMBER        what the reader loads: a lesson with its footer
//   lumenta-edition footer               the footer block
// NUMBER is a lesson 1..267, or "index" (31767).

#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "resources/edition_records.h"
#include "store/big_endian.h"
#include "store/lesson_store.h"

namespace {

using namespace lumenta;

// Exit status 2 marks a usage error; status 1 marks a failed lookup, load or write.
int Usage() {
    std::fputs(
        "usage: lumenta-edition list | raw NUMBER | unpacked NUMBER | stream NUMBER | footer\n"
        "NUMBER: a lesson 1..267, or index\n",
        stderr);
    return 2;
}

bool ParseNumber(const char* text, int& number) {
    // "index" maps to kIndexRecordNumber. Anything else must be a whole decimal number in 1..65535
    // with nothing after it, so numbers past the last lesson pass here and fail later in
    // FindRecord.
    if (std::strcmp(text, "index") == 0) {
        number = kIndexRecordNumber;
        return true;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 65535) return false;
    number = static_cast<int>(value);
    return true;
}

bool Write(std::span<const std::uint8_t> bytes) {
    // Success needs every byte written and a successful flush; a short write or a failed flush
    // gives exit status 1.
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

const ResourceItem* FindRecord(int number) {
    // A record id is the number plus kRecordIdentifierOffset, truncated to 16 bits. The first
    // record with that id wins, and nullptr means there is none.
    const auto id = static_cast<std::uint16_t>(number + kRecordIdentifierOffset);
    for (const ResourceItem& item : EditionRecords()) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

int List() {
    std::printf("%-6s %-6s %6s %6s %6s %6s %6s %6s\n", "number", "id", "size", "body", "first", "second", "N", "U");
    for (const ResourceItem& item : EditionRecords()) {
        const std::uint8_t* r = item.bytes.data();
        // The five header fields take ten bytes, so a shorter record is listed by its size alone.
        if (item.bytes.size() < 10) {
            std::printf("%-6d %-6u %6zu  (too short for a header)\n", item.id - kRecordIdentifierOffset, item.id,
                        item.bytes.size());
            continue;
        }
        std::printf("%-6d %-6u %6zu %6u %6u %6u %6u %6u\n", item.id - kRecordIdentifierOffset, item.id,
                    item.bytes.size(), ReadBigEndian16(r), ReadBigEndian16(r + 2), ReadBigEndian16(r + 4),
                    ReadBigEndian16(r + 6), ReadBigEndian16(r + 8));
    }
    std::printf("footer block: %zu bytes\n", FooterBlock().size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // list and footer take no number; every other command needs exactly one.
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) return List();
    if (argc == 2 && std::strcmp(argv[1], "footer") == 0) return Write(FooterBlock()) ? 0 : 1;
    int number = 0;
    if (argc != 3 || !ParseNumber(argv[2], number)) return Usage();
    const std::string command = argv[1];
    const ResourceItem* record = FindRecord(number);
    if (!record) {
        std::fprintf(stderr, "lumenta-edition: no record %d\n", number);
        return 1;
    }
    if (command == "raw") return Write(record->bytes) ? 0 : 1;
    StoreError error = StoreError::None;
    if (command == "unpacked") {
        const std::span<const std::uint8_t> body =
            record->bytes.subspan(std::min<std::size_t>(6, record->bytes.size()));
        // The first header field is passed as the body length.
        const ByteBuffer plain = UnpackBody(body, ReadBigEndian16(record->bytes.data()), &error);
        if (!plain) {
            std::fprintf(stderr, "lumenta-edition: record %d does not unpack (code %d)\n", number,
                         static_cast<int>(error));
            return 1;
        }
        // The last two bytes of the unpacked buffer are not written.
        return Write(plain.bytes().first(plain.size() - 2)) ? 0 : 1;
    }
    if (command == "stream") {
        // LoadRecord takes the lesson number, not the record id.
        const ParagraphStream stream = LoadRecord(number, &error);
        if (!stream) {
            std::fprintf(stderr, "lumenta-edition: record %d does not load (code %d)\n", number,
                         static_cast<int>(error));
            return 1;
        }
        return Write(stream.bytes()) ? 0 : 1;
    }
    // An unknown command with a valid number still ends in the usage text.
    return Usage();
}
