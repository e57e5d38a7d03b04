/*
 * Holds the program's pictures as XPM text inside the binary and lists them as resource items.
 * Each item pairs a resource type and identifier with a byte view over one of these strings. The
 * bytes are the XPM source itself, not pixels. Only ImageResources is visible outside this file,
 * and it builds its table once, on its first call. The tool-bar text's header declares 112 by 16
 * pixels in ten colours, one character per pixel.
 */
#include "resources/image_resources.h"

#include <cstring>

namespace lumenta {
namespace {

// XPM pictures drawn for this program (regenerate with images/draw_images.py). The text
// itself is the stored bitmap: the window system reads XPM.
constexpr char kToolBarImages[] = R"xpm(/* XPM */
static const char *toolbar[] = {
"112 16 10 1",
". c None",
"b c #1E5AC8",
"g c #6E6E6E",
"k c #000000",
"l c #8CB4F0",
"n c #000080",
"o c #C87828",
"r c #B42828",
"w c #FFFFFF",
"y c #F0C828",
".......................................................................................rr.......................",
".......................rr.........................gggggggggggg........................rrrrrrrr.............bbb..",
"........n.............rrrr.............n..........gwwwwwwwwwwg.........................rr....r....kkkkkkkk.bbb..",
".......nb............rrrrrr............bn.........gwwwwwwwwwwg.....nnn....nnn......nnn....nnnr.............bbb..",
"......nbb...........rrrrrrrr...........bbn........gwkkwwwwkwwg.....nnn....nnn......nnn....nnn...................",
".....nbbnnnnnn.....rrrrrrrrrr.....nnnnnnbbn.......gwwkkwwwkwwg.....nnn....nnn......nnn....nnn..............bbb..",
"....nbbbbbbbbn....rrrrrrrrrrrr....nbbbbbbbbn......gwwwkkwkwwwg.....nnnggggnnn......nnnggggnnn.....kkkkkkkk.bbb..",
"..nnbbbbbbbbbn...rrrrrrrrrrrrrr...nbbbbbbbbbnn....gwwwwkkkwwwg.....nnnggggnnn......nnnggggnnn..............bbb..",
"..nnbbbbbbbbbn.....oooooooooo.....nbbbbbbbbbnn....gwwwwwkwwwwg....nnnnggggnnnn....nnnnggggnnnn..................",
"....nbbbbbbbbn.....ollyyyyllo.....nbbbbbbbbn......gwwwkwkkwwwg....nllln..nllln....nllln..nllln.............bbb..",
".....nbbnnnnnn.....ollynnnllo.....nnnnnnbbn.......gwwwkwwkkwwg...nnlllnnnnlllnn..nnlllnnnnlllnn...kkkkkkkk.bbb..",
"......nbb..........oyyynnnyyo..........bbn........gwwkwwwwkkwg....nllln..nllln....nllln..nllln.............bbb..",
".......nb..........oyyynnnyyo..........bn.........gwwkwwwwwkkg....nnnnn..nnnnn....nnnnn..nnnnn..................",
"........n..........oyyynnnyyo..........n..........gwwwwwwwwwwg......n......n........n......n...............bbb..",
"...................oooonnnooo.....................gggggggggggg....................................kkkkkkkk.bbb..",
"...........................................................................................................bbb.."
};)xpm";

// The index markers, two colours, exactly as drawn.
constexpr char kPlusBox[] = R"xpm(/* XPM */
static const char *plus_box[] = {
"9 9 2 1",
"# c #000000",
". c #FFFFFF",
"#########",
"#.......#",
"#...#...#",
"#...#...#",
"#.#####.#",
"#...#...#",
"#...#...#",
"#.......#",
"#########"
};)xpm";

// An XPM header gives width, height, number of colours and characters per pixel. Here that is 9 by
// 9 in two colours, one character each, so each of the nine rows after the colour lines is nine
// characters long.
constexpr char kMinusBox[] = R"xpm(/* XPM */
static const char *minus_box[] = {
"9 9 2 1",
"# c #000000",
". c #FFFFFF",
"#########",
"#.......#",
"#.......#",
"#.......#",
"#.#####.#",
"#.......#",
"#.......#",
"#.......#",
"#########"
};)xpm";

// The same 9 by 9, two-colour layout as the boxes; it is listed under kPageBitmapId.
constexpr char kPageMarker[] = R"xpm(/* XPM */
static const char *page[] = {
"9 9 2 1",
"# c #000000",
". c #FFFFFF",
".#####...",
".#...##..",
".#.#.###.",
".#.....#.",
".#.###.#.",
".#.....#.",
".#.###.#.",
".#.....#.",
".#######."
};)xpm";

// 32 by 32 in five colours. In XPM the colour mapped to None is transparent, so pixels written
// with it show what lies behind the icon. This is the one item filed as ResourceType::Icon.
constexpr char kProgramIcon[] = R"xpm(/* XPM */
static const char *icon[] = {
"32 32 5 1",
". c None",
"b c #1E5AC8",
"n c #000080",
"w c #FFFFFF",
"y c #F0C828",
"................................",
"................................",
"................y...............",
".............yyyyyyy............",
"............yyyyyyyyy...........",
"...........yyyyywyyyyy..........",
"..........yyyywwwwwyyyy.........",
"..........yyywwwwwwwyyy.........",
"..........yyywwwwwwwyyy.........",
".........yyywwwwwwwwwyyy........",
"..........yyywwwwwwwyyy.........",
"..........yyywwwwwwwyyy.........",
"..........yyyywwwwwyyyy.........",
"...........yyyyywyyyyy..........",
"............yyyyyyyyy...........",
".............yyyyyyy............",
"..nnn...........y..........nnn..",
"..nwwnnn................nnnwwn..",
"..nwwwwwnnn..........nnnwwwwwn..",
"..nwwwwwwwwnnn....nnnwwwwwwwwn..",
"..nwwbbwwwwwwwnnnnwwwwwwwbbwwn..",
"..nwwwwbbbbwwwwnnwwwwbbbbwwwwn..",
"..nwwwwwwwwbbwwnnwwbbwwwwwwwwn..",
"..nwwbbwwwwwwwwnnwwwwwwwwbbwwn..",
"..nwwwwbbbbwwwwnnwwwwbbbbwwwwn..",
"..nwwwwwwwwbbwwnnwwbbwwwwwwwwn..",
"..nwwbbwwwwwwwwnnwwwwwwwwbbwwn..",
"..nwwwwbbbbwwwwnnwwwwbbbbwwwwn..",
"..nnnwwwwwwbbwwnnwwbbwwwwwwnnn..",
".....nnnwwwwwwwnnwwwwwwwnnn.....",
"........nnnwwwwnnwwwwnnn........",
"...........nnnwnnwnnn..........."
};)xpm";

// The About box's picture: monochrome, 65 x 72, a lamp's flame over an open book.
constexpr char kAboutImage[] = R"xpm(/* XPM */
static const char *about[] = {
"65 72 2 1",
"k c #000000",
"w c #FFFFFF",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwkwwwwwwwwwwwwwwwwkkkkkkkwwwwwwwwwwwwwwwwkwwwwwwwwwwww",
"wwwwwwwwwwwwwkwwwwwwwwwwwwwwkkkkkkkkkwwwwwwwwwwwwwwkwwwwwwwwwwwww",
"wwwwwwwwwwwwwwkkwwwwwwwwwwwkkkkkkkkkkkwwwwwwwwwwwkkwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwkwwwwwwwwwwkkkkkkkkkkkwwwwwwwwwwkwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwkwwwwwwwwwkkkkkkkkkkkwwwwwwwwwkwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkkwkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkwwwkkkkkkwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwkkkkkkkwwwwwwwwwkkkkkwwwwwwwkkkkkwwwwwwwwwkkkkkkkwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwkkkkwwwwwwwkkkkwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwkkkkkwwwwwkkkkkwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkwkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwkwwwwwwwwwwwwwwkwwwwwwwwwwwwwwkwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwkkwwwwwwwwwwwwwwkkkwwwwwwwwwwwwwwkkwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwkkwwwwwwwwwwwwwwwwkkkwwwwwwwwwwwwwwwwkkwwwwwwwwwwwww",
"wwwwwwwwwwwwkwwwwwwwwwwwwwwwwwwkkkwwwwwwwwwwwwwwwwwwkwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkwww",
"wwwkwkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkwkwww",
"wwwkwwwwwkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkwwwwwkwww",
"wwwkwwwwwwwwwkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkwwwwwwwwwkwww",
"wwwkwwwwwwwwwwwwwkkkkwwwwwwwwwwwwwwwwwwwwwwwkkkkwwwwwwwwwwwwwkwww",
"wwwkwwwwwwwwwwwwwwwwwkkkkwwwwwwwwwwwwwwwkkkkwwwwwwwwwwwwwwwwwkwww",
"wwwkwwwkkwwwwwwwwwwwwwwwwkkkkwwwwwwwkkkkwwwwwwwwwwwwwwwwkkwwwkwww",
"wwwkwwwwwkkkkwwwwwwwwwwwwwwwwkkkkkkkwwwwwwwwwwwwwwwwkkkkwwwwwkwww",
"wwwkwwwwwwwwwkwkkwwwwwwwwwwwwwwwkwwwwwwwwwwwwwwwkkwkwwwwwwwwwkwww",
"wwwkwwwkkwwwwwwwwkkkkwwwwwwwwwwwkwwwwwwwwwwwkkkkwwwwwwwwkkwwwkwww",
"wwwkwwwwwkkkkwwwwwwwwkkwkwwwwwwwkwwwwwwwkwkkwwwwwwwwkkkkwwwwwkwww",
"wwwkwwwwwwwwwkkwkwwwwwwwwkkkwwwwkwwwwkkkwwwwwwwwkwkkwwwwwwwwwkwww",
"wwwkwwwwkwwwwwwwwkkkkwwwwwwwwwwwkwwwwwwwwwwwkkkkwwwwwwwwkwwwwkwww",
"wwwkwwwwwkkkkwwwwwwwwkkkwwwwwwwwkwwwwwwwwkkkwwwwwwwwkkkkwwwwwkwww",
"wwwkwwwwwwwwwkkkwwwwwwwwwkkkwwwwkwwwwkkkwwwwwwwwwkkkwwwwwwwwwkwww",
"wwwkwwwkwwwwwwwwwkkkkwwwwwwwwwwwkwwwwwwwwwwwkkkkwwwwwwwwwkwwwkwww",
"wwwkwwwwwkkkkwwwwwwwwkkkkwwwwwwwkwwwwwwwkkkkwwwwwwwwkkkkwwwwwkwww",
"wwwkwwwwwwwwwkkkkwwwwwwwwwkkwwwwkwwwwkkwwwwwwwwwkkkkwwwwwwwwwkwww",
"wwwkwwwkkwwwwwwwwwkkkwwwwwwwwwwwkwwwwwwwwwwwkkkwwwwwwwwwkkwwwkwww",
"wwwkwwwwwwkkkwwwwwwwwkkkkwwwwwwwkwwwwwwwkkkkwwwwwwwwkkkwwwwwwkwww",
"wwwkwwwwwwwwwkkkkwwwwwwwwkwkwwwwkwwwwkwkwwwwwwwwkkkkwwwwwwwwwkwww",
"wwwkkwwwwwwwwwwwwkwkkwwwwwwwwwwwkwwwwwwwwwwwkkwkwwwwwwwwwwwwkkwww",
"wwwkkkkkkwwwwwwwwwwwwkkkkwwwwwwwkwwwwwwwkkkkwwwwwwwwwwwwkkkkkkwww",
"wwwwwkkkkkkkkwwwwwwwwwwwwkkwwwwwkwwwwwkkwwwwwwwwwwwwkkkkkkkkwwwww",
"wwwwwwwwwkkkkkkkkwwwwwwwwwwwwwwwkwwwwwwwwwwwwwwwkkkkkkkkwwwwwwwww",
"wwwwwwwwwwwwwkkkkkkkkwwwwwwwwwwwkwwwwwwwwwwwkkkkkkkkwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwkkkkkkkkwwwwwwwkwwwwwwwkkkkkkkkwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwkkkkkkkkwwwkwwwkkkkkkkkwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkkkkkkwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"
};)xpm";

// Gives a string's text as bytes, with the length from strlen, so the terminating NUL is not
// included.
std::span<const std::uint8_t> Bytes(const char* text) {
    // The view points at the constant itself. The constants have static storage, so the view stays
    // valid for the whole run.
    return {reinterpret_cast<const std::uint8_t*>(text), std::strlen(text)};
}

}  // namespace

std::span<const ResourceItem> ImageResources() {
    // A function-local static built on the first call. Every call therefore returns the same six
    // items, whose byte views point into the strings above.
    static const ResourceItem items[] = {
        {ResourceType::Bitmap, kToolBarBitmapId, Bytes(kToolBarImages)},
        {ResourceType::Bitmap, kPlusBoxBitmapId, Bytes(kPlusBox)},
        {ResourceType::Bitmap, kMinusBoxBitmapId, Bytes(kMinusBox)},
        {ResourceType::Bitmap, kPageBitmapId, Bytes(kPageMarker)},
        {ResourceType::Icon, kProgramIconId, Bytes(kProgramIcon)},
        {ResourceType::Bitmap, kAboutBitmapId, Bytes(kAboutImage)},
    };
    // The array converts to a span over all six of its items.
    return items;
}

}  // namespace lumenta
