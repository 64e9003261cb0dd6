// `bdtovar-run tags FILE.tov ... --pdf OUT` on every template, read back by
// independent programs: pdftotext -bbox places every word, so a price or a
// name drawn beyond its box (cut on paper, though whole in the text layer)
// fails; zbarimg decodes the barcodes from pages drawn by pdftoppm; pdfinfo
// gives the thermal labels' page sizes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tests/convert_fixtures.h"
#include "tests/pdf_readback.h"
#include "tests/scenario_harness.h"
#include "toolkit/tag_templates.h"

namespace {

namespace fs = std::filesystem;

ProgramRun Tags(const fs::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {BDTOVAR_RUN, "tags"});
    return RunIn(dir, args);
}

std::string Ean13(const std::string& twelve) {
    int sum = 0;
    for (size_t i = 0; i < 12; ++i) sum += (twelve[i] - '0') * (i % 2 ? 3 : 1);
    return twelve + char('0' + (10 - sum % 10) % 10);
}

std::string Rec(unsigned code, const std::string& name, unsigned long long cents,
                const std::string& barcode, char status = '7') {
    char fields[32];
    std::snprintf(fields, sizeof fields, "%08u", code);
    const std::string codeField = fields;
    std::snprintf(fields, sizeof fields, "%010llu051200", cents);
    return Record(status, barcode, codeField, name, fields);
}

// The tags printed, in file order: a price of every width up to the
// largest the file can hold, a name too long for any template, a short
// in-store code in the barcode field, an EAN-8, a UPC-A and a wrong check
// digit.
struct Tag {
    unsigned long long cents;
    const char* shown;  // the price as printed, U+202F between the groups
    std::string name, barcode;
    const char* symbol;        // what zbarimg decodes; nullptr none
    const char* barcodeText;   // digits printed in place of a symbol
};

// 40 times "Ш", wider than any template's two name lines.
std::string Repeated(const char* text, int times) {
    std::string out;
    while (times-- > 0) out += text;
    return out;
}
const std::string LongName = Repeated("Ш", 40);

std::vector<Tag> TagTable() {
    const char* n = "\u202F";
    std::vector<Tag> tags = {
        {1, "0,01", "Хлеб", "0000000001004", nullptr, "1004"},
        {999, "9,99", "Соль поваренная", Ean13("460000000001"), "EAN-13", nullptr},
        {88888888, nullptr, LongName, Ean13("460000000002"), "EAN-13", nullptr},
        {12999000, nullptr, "Телевизор 55\"", Ean13("460000000003"), "EAN-13", nullptr},
        {123456789, nullptr, "Сыр", "0000040170725", "EAN-8", nullptr},
        {1234567890, nullptr, "Кофе", Ean13("036000291452"), "EAN-13", nullptr},
        {9999999999, nullptr, "Золото", "4607001234560", nullptr, "4607001234560"},
    };
    static const std::string shown[] = {std::string("888") + n + "888,88", std::string("129") + n + "990,00",
                                        std::string("1") + n + "234" + n + "567,89",
                                        std::string("12") + n + "345" + n + "678,90",
                                        std::string("99") + n + "999" + n + "999,99"};
    for (size_t i = 2; i < tags.size(); ++i) tags[i].shown = shown[i - 2].c_str();
    return tags;
}

// The words of one box of tag `i`, in reading order, and whether each lies
// inside it (a quarter point of slack for the reader's rounding).
struct BoxWords {
    std::string text;  // joined with blanks
    bool inside = true;
};

constexpr double Pt(double mm) { return mm * 72 / 25.4; }

BoxWords WordsIn(const std::vector<PdfWord>& words, const tk::TagTemplate& t, uint32_t i,
                 const tk::TagBox& box) {
    const int page = int(i / t.PerPage()), place = int(i % t.PerPage());
    const double left = Pt(t.left + (place % t.columns) * t.tagWidth + box.x);
    const double top = Pt(t.top + (place / t.columns) * t.tagHeight + box.y);
    const double right = left + Pt(box.width), bottom = top + Pt(box.height);
    BoxWords found;
    std::vector<const PdfWord*> in;
    for (const PdfWord& w : words) {
        const double x = (w.xMin + w.xMax) / 2, y = (w.yMin + w.yMax) / 2;
        if (w.page == page && x > left && x < right && y > top && y < bottom) in.push_back(&w);
    }
    std::sort(in.begin(), in.end(), [](const PdfWord* a, const PdfWord* b) {
        return std::abs(a->yMin - b->yMin) > 2 ? a->yMin < b->yMin : a->xMin < b->xMin;
    });
    // Type may rise a little above and below its line; across, nothing may pass the box.
    constexpr double Slack = 0.25, Rise = 1.5;
    for (const PdfWord* w : in) {
        found.text += (found.text.empty() ? "" : " ") + w->text;
        found.inside = found.inside && w->xMin >= left - Slack && w->xMax <= right + Slack &&
                       w->yMin >= top - Rise && w->yMax <= bottom + Rise;
    }
    return found;
}

// `text` with blanks for its narrow no-break spaces.
std::string Grouped(std::string text) {
    for (size_t at; (at = text.find("\u202F")) != std::string::npos;) text.replace(at, 3, 1, ' ');
    return text;
}

}  // namespace

// Every price from 0.01 to 99 999 999.99 prints whole in Russian form inside
// its box, on every template; names stay in their lines and end with "…";
// only barcodes with a valid check digit get a symbol, a short in-store code
// prints as its digits; a thermal label is one page of exactly its size.
TEST(PriceTags, EveryTemplateReadBack) {
    ScratchDir dir("bdtovar-tags");
    const std::vector<Tag> tags = TagTable();
    std::vector<std::string> lines;
    for (size_t i = 0; i < tags.size(); ++i)
        lines.push_back(Rec(unsigned(i + 1), tags[i].name, tags[i].cents, tags[i].barcode));
    lines.push_back(Rec(99, "Снят с продажи", 100, Ean13("460000000099"), '0'));
    WriteBytes(dir.path / "goods.tov", Lines(lines));

    for (uint32_t k = 0; k < tk::TagTemplateCount; ++k) {
        const tk::TagTemplate& t = tk::TagTemplates[k];
        SCOPED_TRACE(t.name);
        const std::string pdf = std::string(t.name) + ".pdf";
        const ProgramRun r = Tags(dir.path, {"goods.tov", "--template", t.name, "--pdf", pdf});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("Ценники записаны в файл:\n" + (dir.path / pdf).string() + "\n"), std::string::npos)
            << r.err;

        const std::vector<PdfWord> words = PdfWords(dir.path / pdf);
        std::vector<std::string> symbols;
        for (uint32_t i = 0; i < tags.size(); ++i) {
            SCOPED_TRACE(tags[i].shown);
            const BoxWords price = WordsIn(words, t, i, t.price);
            EXPECT_TRUE(price.inside) << price.text;
            // The reader parts the groups as words.
            EXPECT_EQ(price.text, Grouped(tags[i].shown) + " руб.");

            const BoxWords name = WordsIn(words, t, i, t.nameBox);
            EXPECT_TRUE(name.inside) << name.text;
            if (tags[i].name == LongName) {
                EXPECT_EQ(name.text.substr(name.text.size() - 3), "…") << name.text;
            } else {
                EXPECT_EQ(name.text, tags[i].name);
            }

            const BoxWords barcode = WordsIn(words, t, i, t.barcode);
            if (tags[i].barcodeText) {
                EXPECT_EQ(barcode.text, tags[i].barcodeText);
            }
            if (tags[i].symbol) {
                const bool eight = tags[i].barcode.substr(0, 5) == "00000";
                symbols.push_back(std::string(tags[i].symbol) + ":" + tags[i].barcode.substr(eight ? 5 : 0));
            }
            if (t.code.Shown()) {
                EXPECT_EQ(WordsIn(words, t, i, t.code).text, "Код " + std::to_string(i + 1));
            }
        }
        std::sort(symbols.begin(), symbols.end());
        EXPECT_EQ(PdfSymbols(dir.path / pdf, 300), symbols);

        const std::vector<std::string> sizes = PdfPageSizes(dir.path / pdf);
        const size_t pages = (tags.size() + t.PerPage() - 1) / t.PerPage();
        ASSERT_EQ(sizes.size(), pages);
        for (const std::string& size : sizes) {
            double width = 0, height = 0;
            ASSERT_EQ(std::sscanf(size.c_str(), "%lf x %lf", &width, &height), 2) << size;
            // PDF pages are whole points: within half a point of the label.
            EXPECT_NEAR(width, Pt(t.pageWidth), 0.5);
            EXPECT_NEAR(height, Pt(t.pageHeight), 0.5);
        }
    }
}

// The records chosen by code, in the order listed; an unknown or deleted
// code, a wrong template or no output named fails before anything is
// written.
TEST(PriceTags, CommandLine) {
    ScratchDir dir("bdtovar-tags");
    WriteBytes(dir.path / "goods.tov",
               Lines({Rec(1004, "Хлеб", 5600, Ean13("460000000001")), Rec(7, "Чай", 15900, Ean13("460000000002")),
                      Rec(8, "Снят", 100, Ean13("460000000003"), '0')}));
    const ProgramRun chosen = Tags(dir.path, {"goods.tov", "--codes", "7,1004", "--pdf", "two.pdf"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    const std::string text = PdfText(dir.path / "two.pdf");
    EXPECT_LT(text.find("Чай"), text.find("Хлеб"));
    EXPECT_EQ(text.find("Снят"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        std::string inErr;
    };
    const std::vector<Case> cases = {
        {{"goods.tov", "--codes", "7,55", "--pdf", "no.pdf"}, "[message] Код не найден: 55\n"},
        {{"goods.tov", "--codes", "8", "--pdf", "no.pdf"}, "[message] Код не найден: 8\n"},
        {{"goods.tov", "--template", "a5", "--pdf", "no.pdf"},
         "bdtovar-run: no template a5; the templates are a4-18 a4-40 label-58x40 label-40x30\n"},
        {{"goods.tov", "--template", "a4-40"}, "usage: bdtovar-run tags FILE.tov"},
        {{"goods.tov", "--pdf", "goods.tov"}, "является исходным файлом операции"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2]);
        const ProgramRun r = Tags(dir.path, c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir.path / "no.pdf"));
}
