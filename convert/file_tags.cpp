#include "convert/file_tags.h"

#include <cstring>
#include <memory>

#include "operation/log.h"
#include "convert/repricing_document.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "textio/file_choice.h"
#include "textio/file_handle.h"
#include "textio/file_identity.h"
#include "textio/result_target.h"

namespace {

bool Deleted(const ProductTable& table, uint32_t slot) {
    return table.slots[slot][StatusField.offset] == StatusDeleted;
}

// The slot of the record not marked deleted whose code is `code` (up to the
// field's width in digits, leading zeros optional); -1 when none.
int64_t CodeSlot(const ProductTable& table, const std::string& code) {
    if (code.empty() || code.size() > CodeField.width ||
        code.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const std::string field = std::string(CodeField.width - code.size(), '0') + code;
    for (uint32_t slot = 0; slot < table.count; ++slot)
        if (!Deleted(table, slot) &&
            std::strncmp(table.slots[slot] + CodeField.offset, field.c_str(), CodeField.width) == 0)
            return slot;
    return -1;
}

// The slots to print; false, after the message, when a code is unknown.
bool ChosenSlots(const ProductTable& table, const std::vector<std::string>& codes,
                 std::vector<uint32_t>& slots) {
    if (codes.empty()) {
        for (uint32_t slot = 0; slot < table.count; ++slot)
            if (!Deleted(table, slot)) slots.push_back(slot);
        return true;
    }
    for (const std::string& code : codes) {
        const int64_t slot = CodeSlot(table, code);
        if (slot < 0) {
            NotifyUser(("Код не найден: " + code).c_str());
            return false;
        }
        slots.push_back(uint32_t(slot));
    }
    return true;
}

}  // namespace

OpResult PrintFileTags(const char* path, const std::vector<std::string>& codes,
                       const tk::PrintTarget& target) {
    if (target.pdfPath && (!AcceptResultTarget(target.pdfPath) ||
                           !AcceptResultBesideInput(target.pdfPath, IdentifyPath(path))))
        return OpFailed;
    // A table of the command's own: nothing else works on it.
    const auto table = std::make_unique<ProductTable>();
    const FileHandle file(OpenInputFile(path));
    if (!file || !AcceptRecordFileName(path) ||
        LoadProductTable(file.get(), *table) != OpSucceeded)
        return OpFailed;
    std::vector<uint32_t> slots;
    if (!ChosenSlots(*table, codes, slots)) return OpFailed;
    if (slots.empty()) {
        NotifyUser("Нет записей для ценников");
        return OpFailed;
    }
    return PrintPriceTagsDocument(SlotPriceTags(*table, slots.data(), uint32_t(slots.size())), target);
}
