#pragma once
// The texts a user guide quotes, and the program's own texts to find them in,
// so that a test can show that every message the guides quote is one the
// program really gives.
//
//   std::string program = ProgramTexts(SourceFileText);   // per source file
//   for (const GuideQuote& q : GuideQuotes(markdown))
//       if (!QuoteInProgram(q.text, program)) ...          // not a program text
//
// A quote is a text in «…» anywhere in the prose, or in "…" when it holds a
// Cyrillic letter (the English guide's form); code spans and code blocks are
// no prose. Inside a quote a run of digits stands for the number the program
// puts there (a record number, a count) or for the digits themselves, and
// "…" (U+2026) for any text left out (a file name, the rest of a message).
// Every other character must be the program's own, odd spellings included;
// runs of blanks and line breaks count as one blank.

#include <string>
#include <vector>

struct GuideQuote {
    int line = 0;         // the line of the opening quote mark, from 1
    std::string text;     // the quoted text, blanks folded, UTF-8
};

// The quotes of a Markdown text, in order. A quote mark left open within
// its paragraph is given back as a quote whose text is empty.
std::vector<GuideQuote> GuideQuotes(const std::string& markdown);

// The string literals of one C++ source file (comments skipped), unescaped:
// a printf conversion such as %u or %.1s, a QString::arg() place such as %1
// and an escape that is no plain character become the variable mark '\x01',
// as does the gap between two literals that the compiler does not join,
// since the program puts a value there; carriage returns, line feeds and
// runs of blanks become one blank.
std::string ProgramTexts(const std::string& source);

// Whether `quote` (of GuideQuotes) is found in `program` (of ProgramTexts):
// each part between "…" marks is found on its own, its digit runs matching
// either the same digits or a variable mark, its blanks a blank or the gap
// between two texts.
bool QuoteInProgram(const std::string& quote, const std::string& program);

// The anchor a Markdown heading gets on a repository page (GitHub's rule):
// letters lower-cased (Cyrillic too), blanks become '-', other punctuation
// and symbols dropped. `heading` is the text after the '#' marks.
std::string HeadingAnchor(const std::string& heading);
