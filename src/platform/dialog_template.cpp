/*
 * Parses the text form of a dialog template. The first line that is neither blank nor a comment is
 * the dialog line, "dialog W H options…", and each later line is one control, "kind id x y w h
 * options…". Words splits each line with quoting, and Number reads integers strictly. Any line
 * that cannot be read fails the whole template with no result; none is skipped.
 */
#include "platform/dialog_template.h"

#include <charconv>

namespace lumenta {
namespace {

// Text longer than 64 KiB is refused before any line is read.
constexpr std::size_t kMaxTemplateBytes = 64 * 1024;

// Splits a line into words; a quoted part (with \" and \\) belongs to the word it is in.
std::optional<std::vector<std::string>> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) return words;
        std::string word;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            // A quote may open in the middle of a word: caption="Open file" gives the single word
            // caption=Open file.
            if (line[i] != '"') {
                word.push_back(line[i++]);
                continue;
            }
            ++i;
            while (true) {
                // A quote left open to the end of the line fails the whole template.
                if (i >= line.size()) return std::nullopt;
                char c = line[i++];
                if (c == '"') break;
                // The character after a backslash is taken as it is, so \" does not close the
                // quote.
                if (c == '\\' && i < line.size()) c = line[i++];
                word.push_back(c);
            }
        }
        words.push_back(std::move(word));
    }
}

// The whole word must be an int: "12px", "+3" and values beyond int's range fail, while "-1" is
// read.
std::optional<int> Number(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

bool ReadDialogLine(const std::vector<std::string>& words, DialogTemplate& dialog) {
    if (words.size() < 3 || words[0] != "dialog") return false;
    std::optional<int> width = Number(words[1]), height = Number(words[2]);
    // Negative sizes are refused, but zero is let through.
    if (!width || !height || *width < 0 || *height < 0) return false;
    dialog.width = *width;
    dialog.height = *height;
    // Options may come in any order and may repeat; a later caption= or font= replaces an earlier
    // one.
    for (std::size_t k = 3; k < words.size(); ++k) {
        std::string_view word = words[k];
        if (word == "centred") {
            dialog.centred = true;
        } else if (word == "ok") {
            dialog.okButton = true;
        } else if (word == "cancel") {
            dialog.cancelButton = true;
        } else if (word.starts_with("caption=")) {
            dialog.caption = word.substr(8);
        } else if (word.starts_with("font=")) {
            std::string_view font = word.substr(5);
            std::size_t comma = font.find(',');
            std::optional<int> points = Number(font.substr(0, comma));
            // font=9,Tahoma gives 9 points and the face Tahoma; without a comma it fails, and "9,"
            // leaves the face empty.
            if (!points || *points <= 0 || comma == std::string_view::npos) return false;
            dialog.fontPoints = *points;
            dialog.fontFace = font.substr(comma + 1);
        } else {
            return false;
        }
    }
    return true;
}

bool ReadControlLine(const std::vector<std::string>& words, ControlTemplate& control) {
    struct Kind {
        std::string_view name;
        ControlKind kind;
    };
    static constexpr Kind kKinds[] = {
        {"text", ControlKind::Text},         {"bitmap", ControlKind::Bitmap},
        {"edit", ControlKind::Edit},         {"multiedit", ControlKind::MultiLineEdit},
        {"listbox", ControlKind::ListBox},   {"radio", ControlKind::RadioButton},
        {"button", ControlKind::PushButton}, {"ownerbutton", ControlKind::OwnerDrawButton},
    };
    struct Option {
        std::string_view name;
        std::uint32_t bit;
    };
    static constexpr Option kOptions[] = {
        {"centre", kControlCentre},   {"right", kControlRight},     {"border", kControlBorder},
        {"hscroll", kControlHScroll}, {"vscroll", kControlVScroll}, {"tabstop", kControlTabStop},
        {"sorted", kControlSorted},   {"notify", kControlNotify},   {"noprefix", kControlNoPrefix},
    };
    // A control line needs its kind and all five numbers.
    if (words.size() < 6) return false;
    bool known = false;
    // The kind names differ from one another, so at most one entry matches.
    for (const Kind& kind : kKinds) {
        if (words[0] == kind.name) {
            control.kind = kind.kind;
            known = true;
        }
    }
    if (!known) return false;
    // words[1] to words[5] fill the id, x, y, width and height in that order.
    int* fields[] = {&control.id, &control.x, &control.y, &control.width, &control.height};
    for (std::size_t k = 0; k < 5; ++k) {
        std::optional<int> value = Number(words[k + 1]);
        // Position and size must lie in 0..0x7FFF; the id is not checked here but below.
        if (!value || (k > 0 && (*value < 0 || *value > 0x7FFF))) return false;
        *fields[k] = *value;
    }
    // The id may be -1 or lie in 0..0xFFFF.
    if (control.id < -1 || control.id > 0xFFFF) return false;
    for (std::size_t k = 6; k < words.size(); ++k) {
        std::string_view word = words[k];
        // The text runs to the end of its word, so spaces in it need quoting.
        if (word.starts_with("text=")) {
            control.text = word.substr(5);
            continue;
        }
        if (word.starts_with("bitmap=")) {
            std::optional<int> id = Number(word.substr(7));
            // A bitmap id must lie in 1..0xFFFF.
            if (!id || *id <= 0 || *id > 0xFFFF) return false;
            control.bitmapId = static_cast<std::uint16_t>(*id);
            continue;
        }
        bool option = false;
        for (const Option& o : kOptions) {
            if (word == o.name) {
                control.options |= o.bit;
                option = true;
            }
        }
        if (!option) return false;
    }
    // A bitmap control is refused unless it has been given a nonzero bitmap id.
    return control.kind != ControlKind::Bitmap || control.bitmapId != 0;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text) {
    if (text.size() > kMaxTemplateBytes) return std::nullopt;
    DialogTemplate dialog;
    bool seenDialog = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no newline after it is still read.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::optional<std::vector<std::string>> words = Words(line);
        if (!words) return std::nullopt;
        // A line whose first word begins with '#' is a comment.
        if (words->empty() || (*words)[0].starts_with('#')) continue;
        // Controls are read only after the dialog line, so that line must come first.
        if (!seenDialog) {
            if (!ReadDialogLine(*words, dialog)) return std::nullopt;
            seenDialog = true;
            continue;
        }
        ControlTemplate control;
        if (!ReadControlLine(*words, control)) return std::nullopt;
        dialog.controls.push_back(std::move(control));
    }
    // Empty text, or text holding only comments and blank lines, gives no template.
    if (!seenDialog) return std::nullopt;
    return dialog;
}

}  // namespace lumenta
