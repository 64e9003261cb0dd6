/*
 * Works out a bulk price change without touching the table. The selection is narrowed to the rows
 * that can take it, and each old price goes through RepricedValue. Prices that move are collected
 * in two parallel lists, slots and ten-digit texts, which TableReprice hands to a TableChange. The
 * first price that cannot be set ends the work with a refusal.
 */
#include "table/reprice_plan.h"

#include <algorithm>
#include <cstdio>

#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "records/table_grid.h"
#include "table/reprice.h"

namespace {

// Ten-digit text of a price.
std::string PriceDigits(int64_t price) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%010lld", static_cast<long long>(price));
    return digits;
}

}  // namespace

RepricePlan PlanReprice(const ProductTable& table, const std::vector<uint32_t>& selected, const std::string& percentText,
                        const std::string& stepText) {
    RepricePlan plan;
    // Only a price of ten whole digits is repriced.
    std::vector<uint32_t> rows;
    for (uint32_t slot : selected)
        if (!SlotDeleted(table, slot) && ReadStoredPrice(table.slots[slot]).whole) rows.push_back(slot);
    // The selection may come in any order; once sorted, a refusal names the lowest failing record.
    std::sort(rows.begin(), rows.end());
    plan.rows = rows.size();
    int64_t percent = 0, step = 0;
    if (!ParsePercent(percentText, &percent) || !ParseStep(stepText, &step)) {
        plan.refusal = "Неверный формат или значение в поле 'Процент'";
        return plan;
    }
    for (uint32_t slot : rows) {
        const int64_t price = ReadStoredPrice(table.slots[slot]).kopecks;
        int64_t repriced = 0;
        const RepriceResult result = RepricedValue(price, percent, step, &repriced);
        if (result != RepriceResult::Done) {
            char refusal[128];
            std::snprintf(refusal, sizeof refusal,
                          result == RepriceResult::TooLarge ? "Запись %u. Новая цена не помещается в поле 'Цена'"
                                                            : "Запись %u. Новая цена меньше нуля",
                          slot + 1);
            // Rows planned before this one stay in the plan, so a caller must test the refusal
            // before using the lists.
            plan.refusal = refusal;
            return plan;
        }
        // Rounding can swallow the change: 1.00 raised by 1% is 1.01, which a step of 0.10 brings
        // back to 1.00.
        if (repriced == price) continue;
        plan.changed.push_back(slot);
        plan.after += PriceDigits(repriced);
    }
    return plan;
}
