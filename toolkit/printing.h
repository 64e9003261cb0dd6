#pragma once
// Printable documents the logic hands to the toolkit: the repricing act and
// price tags. The logic describes what to print through the sources below
// (fixed-size Windows-1251 texts, fetched one item at a time while the pages
// are drawn), and the back-end's printer writes them as a PDF file or sends
// them to a printer, the tags laid out by a template.

#include <cstdint>
#include <string>

#include "toolkit/tag_templates.h"

namespace tk {

// One price tag: the texts as printed. `barcode` holds the stored 13 digits;
// the printer draws an EAN-13 or EAN-8 symbol when they make a valid one and
// the digits without leading zeros otherwise.
struct PriceTag {
    char name[41];     // without trailing blanks
    char price[24];    // 123.45; the printer sets it in the tag's own form
    char code[9];      // without leading zeros
    char barcode[14];  // 13 digits
};

class PriceTagSource {
public:
    virtual ~PriceTagSource() = default;
    virtual uint32_t TagCount() const = 0;
    virtual void Tag(uint32_t i, PriceTag& tag) const = 0;
};

// One row of the repricing act.
struct ActRow {
    char code[9];
    char name[41];
    char oldPrice[24];
    char newPrice[24];
    char difference[25];  // signed: -1.50, +2.00
};

// The act: a heading naming both files, its rows, totals.
class RepricingSource : public PriceTagSource {
public:
    virtual const char* EarlierPath() const = 0;
    virtual const char* LaterPath() const = 0;
    virtual uint32_t RowCount() const = 0;
    virtual void Row(uint32_t i, ActRow& row) const = 0;
    // The sums of the old and new prices and of the differences, as printed.
    virtual void Totals(char* oldSum, char* newSum, char* difference) const = 0;
};
inline constexpr unsigned TotalTextSize = 32;

// Where a document goes: a PDF file or a printer, its tags on a template.
struct PrintTarget {
    const TagTemplate* layout = &DefaultTagTemplate();
    const char* pdfPath = nullptr;      // Windows-1251; or
    const char* printerName = nullptr;  // a printer of the system's print server
};

enum class PrintResult {
    Done,
    NotWritten,     // the PDF file could not be written
    NoSuchPrinter,  // the print server has no printer of that name
    Refused,        // the printer did not take the job
    Cancelled,      // the user stopped it midway: no file left, the job dropped
};

// Where the user sends a document in the print dialog, on which template.
struct PrintChoice {
    enum class Kind { Cancelled, Pdf, Printer } kind = Kind::Pdf;
    const TagTemplate* layout = nullptr;
    std::string printerName;  // Windows-1251, for a printer
};

class Printer {
public:
    virtual ~Printer() = default;
    // The print dialog for the document: the template (at first `preset`),
    // a preview, a printer or a PDF file. A printer without a dialog (the
    // runner's) takes a PDF file on `preset`.
    virtual PrintChoice Choose(const RepricingSource* act, const PriceTagSource& tags,
                               const TagTemplate& preset) {
        (void)act;
        (void)tags;
        return {PrintChoice::Kind::Pdf, &preset, {}};
    }
    // The act (none when `act` is nullptr) and then the tags, as one
    // document. A PDF file is written in full or not at all: nothing is left
    // under its name when it cannot be written.
    virtual PrintResult Print(const RepricingSource* act, const PriceTagSource& tags,
                              const PrintTarget& target) = 0;
};

// The printer of the running program; none where documents cannot be drawn.
void SetPrinter(Printer* printer);
Printer* CurrentPrinter();

}  // namespace tk
