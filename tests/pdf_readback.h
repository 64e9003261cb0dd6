#pragma once
// Reading back the PDF files the program writes, with independent programs:
// pdftotext (poppler-utils) for the text, pdftoppm and zbarimg (zbar-tools)
// for the barcodes; and the child-process run they go through.

#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;  // exit status, or 128 + signal when killed
    std::string out, err;
};

// Runs a program in `dir` with its output in files; `fileSizeLimit` (bytes,
// 0 none) makes writes beyond it fail for real.
ProgramRun RunIn(const std::filesystem::path& dir, const std::vector<std::string>& args,
                 long fileSizeLimit = 0);

// The text of the PDF as `pdftotext -layout` gives it (pages end in '\f');
// empty when it cannot be read.
std::string PdfText(const std::filesystem::path& pdf);

// What zbarimg decodes on the PDF's pages drawn at `dpi`, one
// "TYPE:DIGITS" entry a symbol, sorted.
std::vector<std::string> PdfSymbols(const std::filesystem::path& pdf, int dpi = 200);

// A word as `pdftotext -bbox` places it: its page (from 0) and its box in
// points from the page's top left corner.
struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;  // UTF-8
};
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

// Every page's size in points as pdfinfo gives it ("164 x 113").
std::vector<std::string> PdfPageSizes(const std::filesystem::path& pdf);
