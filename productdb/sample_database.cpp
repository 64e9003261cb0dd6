/*
 * Builds a fixed-width product file from small tables by arithmetic on the record index alone,
 * with no random numbers or clock. RecordLine makes a complete line; WriteSampleDatabase calls it
 * for each record in turn, patches a few chosen lines and writes them out. Since a line depends on
 * nothing but its index, the source of a duplicated field is simply built again when needed.
 */
#include "productdb/sample_database.h"

#include <cstring>
#include <string>

#include "productdb/record_layout.h"
#include "textio/line_io.h"

namespace {

struct Product {
    const char* name;
    const char* pack;
    unsigned price;  // in kopecks, for the first brand
    unsigned dept;
};

// Each product comes in several brands; name, brand and pack make at most
// 40 characters.
constexpr Product Products[] = {
    {"Молоко 3,2%", "1 л", 8990, 1},          {"Кефир 2,5%", "0,9 л", 7450, 1},
    {"Ряженка 4%", "0,5 л", 5990, 1},         {"Сметана 20%", "300 г", 10900, 1},
    {"Творог 9%", "200 г", 11900, 1},         {"Йогурт питьевой", "270 г", 4990, 1},
    {"Сыр Российский", "200 г", 21900, 1},    {"Масло сливочное", "180 г", 18900, 1},
    {"Хлеб Бородинский", "400 г", 5490, 2},   {"Батон нарезной", "350 г", 4290, 2},
    {"Печенье овсяное", "300 г", 8990, 2},    {"Пряники мятные", "350 г", 9490, 2},
    {"Чай чёрный", "100 г", 15900, 3},        {"Кофе молотый", "250 г", 39900, 3},
    {"Сахар-песок", "1 кг", 8490, 3},         {"Соль поваренная", "1 кг", 2490, 3},
    {"Мука пшеничная", "2 кг", 10900, 3},     {"Рис круглый", "900 г", 11900, 3},
    {"Крупа гречневая", "900 г", 12900, 3},   {"Макароны рожки", "450 г", 6990, 3},
    {"Масло подсолнечное", "1 л", 14900, 3},  {"Яблоки Голден", "1 кг", 15900, 4},
    {"Бананы", "1 кг", 12900, 4},             {"Картофель мытый", "2 кг", 11900, 4},
    {"Лук репчатый", "1 кг", 4990, 4},        {"Морковь", "1 кг", 5990, 4},
    {"Колбаса варёная", "500 г", 34900, 5},   {"Сосиски молочные", "450 г", 29900, 5},
    {"Пельмени", "800 г", 39900, 5},          {"Филе куриное", "1 кг", 44900, 5},
    {"Вода минеральная", "1,5 л", 6990, 6},   {"Сок яблочный", "1 л", 12900, 6},
    {"Лимонад", "1,5 л", 8990, 6},            {"Шоколад молочный", "90 г", 9990, 7},
    {"Конфеты шоколадные", "200 г", 24900, 7}, {"Зефир ванильный", "250 г", 13900, 7},
    {"Мыло туалетное", "90 г", 4990, 8},      {"Зубная паста", "100 мл", 15900, 8},
    {"Шампунь", "400 мл", 29900, 8},          {"Порошок стиральный", "3 кг", 69900, 8},
};
constexpr const char* Brands[] = {"«Заречье»", "«Луговое»", "«Традиция»", "«Северное»",
                                  "«Дом вкуса»", "«Удача»", "«Первый сорт»", "«Солнечный край»"};
constexpr const char* Taxes[] = {"1000", "1200", "0000", "1000", "2000"};
constexpr unsigned ProductCount = sizeof Products / sizeof Products[0];
// The brand is index / ProductCount: 40 products and 8 brands cover indexes 0 to 319, and one
// record more would read past Brands.
static_assert(SampleRecords <= ProductCount * (sizeof Brands / sizeof Brands[0]));

// The 13 digits of an EAN-13 barcode made of the 12 given ones and their check digit.
std::string Ean13(const std::string& twelve) {
    unsigned sum = 0;
    // The weights run 1, 3, 1, 3 from the left. For 460070120000 the sum is 36 and the check digit
    // 4; the outer % 10 below turns the 10 of a round sum into 0.
    for (size_t i = 0; i < 12; ++i) sum += static_cast<unsigned>(twelve[i] - '0') * (i % 2 ? 3 : 1);
    return twelve + static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string Digits(unsigned long long value, unsigned width) {
    std::string text = std::to_string(value);
    // The comparison keeps the unsigned subtraction from wrapping. A value longer than `width`
    // comes back uncut and would shift the fields after it.
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// Record `index` (from 0) without the deliberate faults.
std::string RecordLine(uint32_t index) {
    const Product& p = Products[index % ProductCount];
    const uint32_t brand = index / ProductCount;
    std::string name = std::string(p.name) + ' ' + Brands[brand] + ' ' + p.pack;
    if (name.size() > NameField.width) name = std::string(p.name) + ' ' + p.pack;
    // Pads to the exact width, because the fields that follow stand at fixed offsets.
    name.resize(NameField.width, ' ');
    // Index 41 is product 1 with brand 1: 7450 + 350 + 600 = 8400, stored as 0000008400.
    const unsigned price = p.price + brand * 350 + (index % 7) * 100;
    // Codes rise by 1 and barcode bodies by 37 per record, so no two lines share either one until
    // a fault is put in.
    return std::string(1, StatusValid) + Ean13("460" + Digits(7012000ULL * 10 + index * 37, 9)) +
           Digits(1000 + index, CodeField.width) + name + Digits(price, PriceField.width) +
           Digits(p.dept, DeptField.width) + Taxes[index % 5];
}

std::string Field(const std::string& line, FieldSpan span) { return line.substr(span.offset, span.width); }

// `text` must be exactly span.width characters long, or the rest of the line moves.
void SetField(std::string& line, FieldSpan span, const std::string& text) {
    line.replace(span.offset, span.width, text);
}

}  // namespace

bool WriteSampleDatabase(std::FILE* out) {
    for (uint32_t number = 1; number <= SampleRecords; ++number) {
        std::string line = RecordLine(number - 1);
        // RecordLine counts from 0, so index 11 is record 12; likewise 97 below is record 98.
        if (number == SampleRepeatedCode) SetField(line, CodeField, Field(RecordLine(11), CodeField));
        if (number == SampleRepeatedBarcode) SetField(line, BarcodeField, Field(RecordLine(97), BarcodeField));
        if (number == SampleDeletedRecord) line[StatusField.offset] = StatusDeleted;
        if (number == SampleWrongCheckDigit) {
            char& check = line[BarcodeField.offset + BarcodeField.width - 1];
            // The % 10 keeps the result a digit: record 250 has check digit 9, which becomes 0.
            check = static_cast<char>('0' + (check - '0' + 1) % 10);
        }
        if (!WriteTextLine(out, line.c_str())) return false;
    }
    return true;
}
