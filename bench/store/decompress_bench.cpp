// Decompressing every lesson of the edition, beside memcpy of the same plain bytes and beside
// libmobi's PalmDoc decoder fed the same compressed streams, all in one run.
#include <benchmark/benchmark.h>
#include <mobi.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "palmdoc_file.h"
#include "platform/resources.h"
#include "store/big_endian.h"
#include "store/decompress.h"
#include "store/lesson_store.h"

namespace {

using namespace lumenta;
using lumenta::bench::CompressedStream;

// Lesson L is the raw-data resource L + 1000. Its bytes 6 and 7 hold the compressed length and
// bytes 8 and 9 the plain size, both big-endian, and the stream starts at byte 10. The spans view
// the resource's bytes rather than copying them.
std::vector<CompressedStream> EditionStreams() {
    std::vector<CompressedStream> streams;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        const auto record = FindResource(ResourceType::RawData, static_cast<std::uint16_t>(lesson + 1000));
        const std::uint16_t n = ReadBigEndian16(record->data() + 6);
        streams.push_back({record->subspan(10, n), ReadBigEndian16(record->data() + 8)});
    }
    return streams;
}

// Every benchmark reports this plain size as its bytes processed, so the throughputs compare
// output bytes like for like.
std::size_t PlainBytes(const std::vector<CompressedStream>& streams) {
    std::size_t total = 0;
    for (const CompressedStream& s : streams) total += s.plainSize;
    return total;
}

// The plain copies are decompressed once before the timed loop, so only ByteBuffer::Copy is
// measured.
void BM_Memcpy(benchmark::State& state) {
    const auto streams = EditionStreams();
    std::vector<std::vector<std::uint8_t>> plain;
    for (const CompressedStream& s : streams) {
        const ByteBuffer b = Decompress(s.bytes, s.plainSize, nullptr);
        plain.emplace_back(b.data(), b.data() + s.plainSize);
    }
    for (auto _ : state) {
        for (const auto& p : plain) {
            // A fresh buffer per lesson, as a fetch hands out.
            ByteBuffer copy = ByteBuffer::Copy(p);
            benchmark::DoNotOptimize(copy.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PlainBytes(streams)));
}
BENCHMARK(BM_Memcpy);

// Each stream is given its recorded plain size as the expected output size.
void BM_Decompress(benchmark::State& state) {
    const auto streams = EditionStreams();
    for (auto _ : state) {
        for (const CompressedStream& s : streams) {
            ByteBuffer out = Decompress(s.bytes, s.plainSize, nullptr);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PlainBytes(streams)));
}
BENCHMARK(BM_Decompress);

// Times the whole fetch through LoadRecord, not only the decoding. The streams are used only for
// the byte count.
void BM_LoadRecordWithFooter(benchmark::State& state) {
    const auto streams = EditionStreams();
    for (auto _ : state) {
        for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
            ParagraphStream stream = LoadRecord(lesson);
            benchmark::DoNotOptimize(stream.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PlainBytes(streams)));
}
BENCHMARK(BM_LoadRecordWithFooter);

// Feeds libmobi a PalmDoc file built from the same streams. The file is loaded once outside the
// timing, and one decode must yield exactly the edition's plain bytes before the loop runs, so
// every timed pass decodes all records in one call.
void BM_Libmobi(benchmark::State& state) {
    const auto streams = EditionStreams();
    std::vector<std::uint8_t> file = bench::MakePalmDocFile(streams);
    FILE* in = fmemopen(file.data(), file.size(), "rb");
    MOBIData* m = mobi_init();
    if (!in || !m || mobi_load_file(m, in) != MOBI_SUCCESS) {
        state.SkipWithError("libmobi does not load the PalmDoc file");
        return;
    }
    // Once loaded, libmobi keeps its own copy of the records in m, so the stream can be closed.
    std::fclose(in);
    const std::size_t total = PlainBytes(streams);
    std::vector<char> text(total + 1);
    std::size_t length = text.size();
    if (mobi_get_rawml(m, text.data(), &length) != MOBI_SUCCESS || length != total) {
        state.SkipWithError("libmobi does not decode the streams");
        mobi_free(m);
        return;
    }
    for (auto _ : state) {
        // The call overwrites length with the decoded size, so each pass restores the full room
        // before decoding again.
        length = text.size();
        mobi_get_rawml(m, text.data(), &length);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
    mobi_free(m);
}
BENCHMARK(BM_Libmobi);

}  // namespace
