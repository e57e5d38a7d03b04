#pragma once

#include "store/paragraph_stream.h"

namespace lumenta {

// Bytes AppendFooter adds after the lesson's own records: the footer block and three zeros.
std::size_t FooterAppendSize();

// Returns a new stream: the records of `stream`, the footer block, and three zero bytes; the
// given stream is released. When there is no memory for the copy, `stream` comes back as it is.
ParagraphStream AppendFooter(ParagraphStream stream);

}  // namespace lumenta
