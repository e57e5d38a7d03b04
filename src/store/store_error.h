#pragma once

namespace lumenta {

// What went wrong when a stored record could not be handed out.
enum class StoreError : int {
    None = 0,
    NoRecord = 1,             // no record with that identifier
    Unloadable = 2,           // empty record, or no memory for the decompressed text
    BadHeader = 3,            // body length below 5 or compressed length 0
    NothingToDecompress = 4,  // decompressed length 0
    ShortStream = 5,          // the compressed bytes ran out, or asked for bytes that are not there
};

inline void Report(StoreError* slot, StoreError error) {
    if (slot) *slot = error;
}

}  // namespace lumenta
