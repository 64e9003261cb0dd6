#pragma once
// What the bulk price change of the selected rows would do, worked out
// before anything changes, so that the dialog can tell it and refuse in
// place.

#include <cstdint>
#include <string>
#include <vector>

struct ProductTable;

struct RepricePlan {
    std::string refusal;          // the message when the change is refused, else empty
    size_t rows = 0;              // selected rows the change applies to (told even when refused)
    std::vector<uint32_t> changed;  // the rows whose price changes, in file order
    std::string after;            // their new price fields, one after another
};

// The change by the typed percentage and step of the `selected` rows not
// marked deleted whose price is ten whole digits. Refused with "Неверный
// формат или значение в поле 'Процент'" for a text ParsePercent or ParseStep
// refuses, or, naming the record, when a new price would not fit the field
// or fall below zero.
RepricePlan PlanReprice(const ProductTable& table, const std::vector<uint32_t>& selected, const std::string& percentText,
                        const std::string& stepText);
