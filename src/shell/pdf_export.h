#pragma once
// Lessons written as a PDF file, from the command line or the File menu.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printing.h"
#include "shell/command_line.h"
#include "shell/lesson_printout.h"

namespace lumenta {

// Writes `lessons` in `look` on `paper` to `path` whole, replacing what stood there; false with
// `failure` saying why.
bool ExportLessonsPdf(const std::string& path, std::vector<int> lessons, const PrintLook& look, PaperSize paper,
                      std::string& failure);

// Whether the arguments (without the program name) name --pdf.
bool AsksForPdf(std::span<const std::string_view> arguments);

// The lessons --pdf asks for: --lesson N, the days --from..--to, else the (given) day's lesson.
std::vector<int> LessonsAskedFor(const CommandLine& line);

// Runs --pdf from a usable `line` once the window system is up: 0 when written, 1 when not,
// with what went wrong on `err`.
int RunPdfExport(const CommandLine& line, std::FILE* err);

}  // namespace lumenta
