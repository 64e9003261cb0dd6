#pragma once
// The printable documents of a comparison: the repricing act of every price
// change (only when there is one) and the price tags of the changed and the
// added records, drawn by the toolkit's printer from the slots a comparison's
// last walk names, into a PDF file or on a printer. Price tags of any chosen records of
// a table go the same way.

#include <cstdint>
#include <functional>
#include <string>

#include "productdb/product_table.h"

class Comparison;
#include "textio/op_result.h"
#include "toolkit/printing.h"

// The tag of a record line.
void FillPriceTag(const char* line, tk::PriceTag& tag);

// Tags of chosen slots of a table, in the order given.
class SlotPriceTags : public tk::PriceTagSource {
public:
    SlotPriceTags(const ProductTable& table, const uint32_t* slots, uint32_t count)
        : table(table), slots(slots), count(count) {}
    uint32_t TagCount() const override { return count; }
    void Tag(uint32_t i, tk::PriceTag& tag) const override;

private:
    const ProductTable& table;
    const uint32_t* slots;
    uint32_t count;
};

// Prints the act and the tags of the last walk of `comparison`, of
// `earlierPath` and `laterPath`, to the target: the act only when a price changed, the memo
// naming what was written where. With neither a price change nor an added
// record nothing is printed (logged). OpSucceeded printed; OpFailed no
// printer, the file could not be written ("Не могу записать файл \r(path)",
// nothing left under that name), the printer is unknown ("Принтер не
// найден: NAME") or refused the job ("Принтер не принял задание: NAME").
OpResult PrintRepricingDocument(const Comparison& comparison, const char* earlierPath, const char* laterPath,
                                const tk::PrintTarget& target);

// After a comparison in the window: the print dialog for the act (only when
// a price changed) and the tags of the comparison's last walk, then the printing
// where the user sent them, as above; a PDF file's name chosen in the
// result-file dialog is first checked by `acceptPdf` (false: said, OpFailed).
// OpFailed too when the dialog is cancelled ("Отказ от печати").
OpResult OfferRepricingDocument(const Comparison& comparison, const char* earlierPath, const char* laterPath,
                                const std::function<bool(const char*)>& acceptPdf);

// Prints the tags to the target; results and messages as above.
OpResult PrintPriceTagsDocument(const tk::PriceTagSource& tags, const tk::PrintTarget& target);

// Price tags of chosen records of a table (such as the selected rows of a
// window): the print dialog, then the tags of `slots` in their order on the
// printer or in the PDF file chosen; the memo's lines saying where they went
// are also put in `written` (when given), separated by carriage returns.
// OpSucceeded printed; OpFailed declined ("Отказ от печати", "Отказ от
// создания файла"), stopped by the user midway ("Прервано оператором") or
// not printed.
OpResult PrintPriceTags(const ProductTable& table, const uint32_t* slots, uint32_t count,
                        std::string* written = nullptr);
