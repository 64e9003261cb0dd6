#pragma once
// The common file the benchmarks work on: COUNT records with Cyrillic names,
// one in ten repeating the code of an earlier record, one in ten its barcode,
// one in twenty marked deleted. The same seed gives the same file every run.

#include <random>
#include <string>
#include <vector>

#include "tests/test_backend.h"

namespace bench {

inline std::string Digits(unsigned long long value, unsigned width) {
    std::string text = std::to_string(value);
    return std::string(width - text.size(), '0') + text;
}

// One record line: status, barcode, code, name (40), price, department, taxes.
inline std::string RecordLine(char status, const std::string& barcode, const std::string& code, std::string name,
                              unsigned price, unsigned dept) {
    name.resize(40, ' ');
    return std::string(1, status) + barcode + code + name + Digits(price, 10) + Digits(dept, 2) + "1200";
}

// The bytes of the file, every line ended by CR LF.
inline std::string GeneratedRecords(unsigned count) {
    static const char* const names[] = {
        "Хлеб ржаной нарезной", "Молоко пастеризованное 3,2%", "Сыр «Российский» весовой", "Яблоки Гала",
        "Кефир 1% 900 г", "Гречка ядрица 800 г", "Масло сливочное 82,5%", "Чай чёрный листовой",
        "Шоколад горький 72%", "Сок яблочный осветлённый", "Колбаса докторская", "Пельмени «Сибирские»",
    };
    std::mt19937 random(59999);
    std::uniform_int_distribution<unsigned> percent(0, 99);
    std::vector<std::string> codes, barcodes;
    std::string bytes;
    for (unsigned r = 1; r <= count; ++r) {
        const bool repeatCode = r > 1 && percent(random) < 10, repeatBarcode = r > 1 && percent(random) < 10;
        const std::string code = repeatCode ? codes[random() % codes.size()] : Digits(10000000 + r, 8);
        const std::string barcode =
            repeatBarcode ? barcodes[random() % barcodes.size()] : Digits(4600000000000ULL + r * 7, 13);
        codes.push_back(code);
        barcodes.push_back(barcode);
        const char status = percent(random) < 5 ? '0' : '7';
        const std::string name = W(std::string(names[r % 12]) + " " + std::to_string(r % 97));
        bytes += RecordLine(status, barcode, code, name, 100 + r * 13 % 100000, r % 17) + "\r\n";
    }
    return bytes;
}

}  // namespace bench
