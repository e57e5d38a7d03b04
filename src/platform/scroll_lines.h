#pragma once
// What a scroll bar's request means to a scrolled list of lines, for every window that has one.

#include "platform/messages.h"

namespace lumenta {

// The lines a request moves a list by, whose top line is `top` and whose page is `page` lines.
// The bottom of the bar moves one line, not to the end.
inline int ScrollLines(const ScrollRequest& request, int top, int page) {
    switch (request.kind) {
    case kScrollLineUp:
        return -1;
    case kScrollLineDown:
        return 1;
    case kScrollPageUp:
        return -page;
    case kScrollPageDown:
        return page;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        return request.thumb - top;
    case kScrollTop:
        return -top;
    case kScrollBottom:
        return 1;
    default:
        return 0;
    }
}

}  // namespace lumenta
