#pragma once
// A minimal PalmDoc file in memory (database header, record 0, one text record per stream), so
// that another PalmDoc decoder can be fed exactly the compressed streams the edition holds.

#include <cstdint>
#include <span>
#include <vector>

namespace lumenta::bench {

struct CompressedStream {
    std::span<const std::uint8_t> bytes;
    std::uint16_t plainSize;
};

std::vector<std::uint8_t> MakePalmDocFile(std::span<const CompressedStream> streams);

}  // namespace lumenta::bench
