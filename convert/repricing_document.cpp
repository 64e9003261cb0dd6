/*
 * Feeds the toolkit's printer with act rows and price tags looked up by index in product tables,
 * then reports the outcome. RepricingAct is both the act and the tag source of a comparison;
 * passing a null act pointer is what leaves the act out. Callers that already have a target go
 * straight to PrintAndReport, while the others pass through OfferPrinting, which asks the user and
 * then calls it.
 */
#include "convert/repricing_document.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "convert/file_comparison.h"
#include "convert/price_amounts.h"
#include "convert/print_settings.h"
#include "operation/log.h"
#include "productdb/field_values.h"
#include "productdb/record_layout.h"
#include "productdb/result_file.h"
#include "records/record_texts.h"
#include "textio/file_choice.h"

// The text, cut to the buffer's size.
template <size_t N>
static void Put(char (&buffer)[N], const std::string& text) {
    // At most N - 1 characters and the closing zero are written, so a longer text loses its tail
    // but the buffer stays terminated. The "%s" keeps a percent sign in a product name from being
    // taken as a format.
    std::snprintf(buffer, N, "%s", text.c_str());
}

void FillPriceTag(const char* line, tk::PriceTag& tag) {
    const RecordTexts t = ShownRecordTexts(line);
    Put(tag.name, t.name);
    Put(tag.price, t.price);
    Put(tag.code, t.code);
    // The barcode as stored, all 13 digits: the printer decides between
    // EAN-13 and EAN-8 from them.
    Put(tag.barcode, std::string(FieldWithin(line, BarcodeField)));
}

void SlotPriceTags::Tag(uint32_t i, tk::PriceTag& tag) const {
    // Two lookups: i picks an entry of the chosen list, and that entry is the slot in the table.
    // Nothing checks i here, so it must be below TagCount().
    FillPriceTag(table.slots[slots[i]], tag);
}

namespace {

// The act over a comparison's last walk: row i is the i-th price change; the
// tags are the changed records (new prices) followed by the added ones.
class RepricingAct : public tk::RepricingSource {
public:
    RepricingAct(const Comparison& comparison, const char* earlierPath, const char* laterPath)
        : earlierTable(comparison.Earlier()),
          laterTable(comparison.Later()),
          lists(comparison.Repricing()),
          earlierPath(earlierPath),
          laterPath(laterPath) {}
    const char* EarlierPath() const override { return earlierPath; }
    const char* LaterPath() const override { return laterPath; }
    uint32_t RowCount() const override { return static_cast<uint32_t>(lists.repriced.size()); }

    // Each entry of `repriced` pairs a slot of the earlier table [0] with one of the later table
    // [1]. Code and name come from the later record, so a renamed product appears under its new
    // name.
    void Row(uint32_t i, tk::ActRow& row) const override {
        const char* earlier = earlierTable.slots[lists.repriced[i][0]];
        const char* later = laterTable.slots[lists.repriced[i][1]];
        const RecordTexts t = ShownRecordTexts(later);
        Put(row.code, t.code);
        Put(row.name, t.name);
        Put(row.oldPrice, ShownRecordTexts(earlier).price);
        Put(row.newPrice, t.price);
        // Subtracted as whole cents, not from the texts: 119.90 to 125.50 is 12550 - 11990 = 560.
        // The flag is true for differences, which may be negative, and false for plain sums.
        CentsText(PriceCents(later) - PriceCents(earlier), true, row.difference,
                  sizeof row.difference);
    }

    // Each buffer must hold tk::TotalTextSize characters, as bare pointers carry no size. Prices
    // 100.00 to 120.00 and 50.00 to 45.00 give 15000 before, 16500 after and a difference of 1500
    // cents.
    void Totals(char* oldSum, char* newSum, char* difference) const override {
        int64_t before = 0, after = 0;
        for (const auto& [earlierSlot, laterSlot] : lists.repriced) {
            before += PriceCents(earlierTable.slots[earlierSlot]);
            after += PriceCents(laterTable.slots[laterSlot]);
        }
        CentsText(before, false, oldSum, tk::TotalTextSize);
        CentsText(after, false, newSum, tk::TotalTextSize);
        CentsText(after - before, true, difference, tk::TotalTextSize);
    }

    uint32_t TagCount() const override {
        return static_cast<uint32_t>(lists.repriced.size() + lists.added.size());
    }

    void Tag(uint32_t i, tk::PriceTag& tag) const override {
        // With 3 changed and 2 added records, i = 2 takes repriced[2][1] and i = 3 takes added[0].
        // Both kinds of slot belong to the later table, so the tags carry the new prices.
        const uint32_t slot = i < lists.repriced.size() ? lists.repriced[i][1] : lists.added[i - lists.repriced.size()];
        FillPriceTag(laterTable.slots[slot], tag);
    }

private:
    // References and borrowed pointers: the comparison and both path strings must outlive the
    // printing.
    const ProductTable& earlierTable;
    const ProductTable& laterTable;
    const RepricingLists& lists;
    const char* earlierPath;
    const char* laterPath;
};

// Prints through the program's printer and tells how it went; what was
// written where is also added to `written` (when given), its lines
// separated by carriage returns.
OpResult PrintAndReport(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                        const tk::PrintTarget& target, std::string* written = nullptr) {
    // Both a file and a printer: the file first, then the same pages printed.
    if (target.pdfPath && target.printerName) {
        // Each copy keeps one destination, so the nested calls cannot come back to this branch. A
        // failed file means the paper is not tried; a failed print leaves the finished file and
        // its lines in `written`.
        tk::PrintTarget file = target, paper = target;
        file.printerName = nullptr;
        paper.pdfPath = nullptr;
        return PrintAndReport(act, tags, file, written) == OpSucceeded ? PrintAndReport(act, tags, paper, written)
                                                                        : OpFailed;
    }
    tk::Printer* printer = tk::CurrentPrinter();
    // Having no printer counts as NotWritten and ends in the message below the switch.
    const tk::PrintResult result =
        printer ? printer->Print(act, tags, target) : tk::PrintResult::NotWritten;
    // The target must name a printer or a path, as `name` goes into the messages.
    const char* name = target.printerName ? target.printerName : target.pdfPath;
    switch (result) {
    case tk::PrintResult::Done: {
        const char* done = target.printerName
                               ? (act ? "Акт переоценки и ценники отправлены на принтер:" : "Ценники отправлены на принтер:")
                               : (act ? "Акт переоценки и ценники записаны в файл:" : "Ценники записаны в файл:");
        LogLine(done);
        LogLine(name);
        // The separator goes in only when text is already there, so a file followed by a printer
        // gives four lines with no empty one.
        if (written) *written += std::string(written->empty() ? "" : "\r") + done + "\r" + name;
        return OpSucceeded;
    }
    case tk::PrintResult::Cancelled:
        LogLine("Прервано оператором");
        return OpFailed;
    case tk::PrintResult::NoSuchPrinter:
        NotifyUser((std::string("Принтер не найден: ") + name).c_str());
        return OpFailed;
    case tk::PrintResult::Refused:
        NotifyUser((std::string("Принтер не принял задание: ") + name).c_str());
        return OpFailed;
    case tk::PrintResult::NotWritten:
        break;
    }
    NotifyUser((std::string("Не могу записать файл \r(") + name + ")").c_str());
    return OpFailed;
}

// The print dialog, then the document where the user sent it: a PDF file
// through the result-file dialog, its name checked by `acceptPdf`, or the
// chosen printer. A template other than the remembered one is remembered.
OpResult OfferPrinting(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                       const std::function<bool(const char*)>& acceptPdf, std::string* written = nullptr) {
    tk::Printer* printer = tk::CurrentPrinter();
    const tk::TagTemplate& preset = RememberedTagTemplate();
    // Without a printer there is no dialog, and this default leads on to the PDF branch with the
    // remembered template.
    tk::PrintChoice choice{tk::PrintChoice::Kind::Pdf, &preset, {}};
    if (printer) choice = printer->Choose(act, tags, preset);
    if (choice.kind == tk::PrintChoice::Kind::Cancelled) {
        LogLine("Отказ от печати");
        return OpFailed;
    }
    // Addresses are compared, not contents: a choice that still points at the preset is not saved
    // again. A failed save is only logged, and printing goes on.
    if (choice.layout != &preset && !RememberTagTemplate(*choice.layout))
        LogLine("Не могу запомнить шаблон ценников в файле print.cfg");
    tk::PrintTarget target;
    target.layout = choice.layout;
    if (choice.kind == tk::PrintChoice::Kind::Printer) {
        // Borrowed from `choice`, which lives until the print call returns.
        target.printerName = choice.printerName.c_str();
        return PrintAndReport(act, tags, target, written);
    }
    char pdf[PathBufferSize];
    if (!ChooseResultFile("pdf", pdf, act ? "Сохранить акт и ценники" : "Сохранить ценники")) {
        LogLine("Отказ от создания файла");
        return OpFailed;
    }
    // Asked before anything is written, so a refused name ends the operation with that file
    // untouched.
    if (!acceptPdf(pdf)) return OpFailed;
    target.pdfPath = pdf;
    return PrintAndReport(act, tags, target, written);
}

}  // namespace

OpResult PrintRepricingDocument(const Comparison& comparison, const char* earlierPath, const char* laterPath,
                                const tk::PrintTarget& target) {
    const RepricingAct act(comparison, earlierPath, laterPath);
    if (act.RowCount() == 0 && act.TagCount() == 0) {
        LogLine("Нет ни новых цен, ни новых товаров: печатать нечего");
        return OpSucceeded;
    }
    // The same object is passed twice, as act and as tags. With added records only, the act is
    // null and just the tags are printed.
    return PrintAndReport(act.RowCount() > 0 ? &act : nullptr, act, target);
}

OpResult OfferRepricingDocument(const Comparison& comparison, const char* earlierPath, const char* laterPath,
                                const std::function<bool(const char*)>& acceptPdf) {
    const RepricingAct act(comparison, earlierPath, laterPath);
    return OfferPrinting(act.RowCount() > 0 ? &act : nullptr, act, acceptPdf);
}

OpResult PrintPriceTagsDocument(const tk::PriceTagSource& tags, const tk::PrintTarget& target) {
    return PrintAndReport(nullptr, tags, target);
}

OpResult PrintPriceTags(const ProductTable& table, const uint32_t* slots, uint32_t count, std::string* written) {
    // The temporary tag source lasts until OfferPrinting returns, so `slots` need only stay valid
    // for this call. Any PDF name is accepted here.
    return OfferPrinting(nullptr, SlotPriceTags(table, slots, count), [](const char*) { return true; }, written);
}
