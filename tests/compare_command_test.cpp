// `bdtovar-run compare OLD NEW [--pdf OUT]` as a script runs it: exit status,
// the change lines on standard output, and the PDF read back by independent
// programs: pdftotext (poppler-utils) finds the act's rows, pdftoppm and
// zbarimg (zbar-tools) decode every tag's barcode.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/pdf_readback.h"
#include "tests/test_backend.h"

namespace {

namespace fs = std::filesystem;

ProgramRun Compare(const fs::path& dir, std::vector<std::string> args, long fileSizeLimit = 0) {
    args.insert(args.begin(), {BDTOVAR_RUN, "compare"});
    return RunIn(dir, args, fileSizeLimit);
}

// The names of the files in `dir`.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// An EAN-13 with its check digit from 12 digits.
std::string Ean13(const std::string& twelve) {
    int sum = 0;
    for (size_t i = 0; i < 12; ++i) sum += (twelve[i] - '0') * (i % 2 ? 3 : 1);
    return twelve + char('0' + (10 - sum % 10) % 10);
}

std::string Code(unsigned n) {
    char code[9];
    std::snprintf(code, sizeof code, "%08u", n);
    return code;
}

std::string Price(unsigned cents) {
    char price[11];
    std::snprintf(price, sizeof price, "%010u", cents);
    return price;
}

std::string Rec(unsigned code, const std::string& name, unsigned cents, const std::string& barcode) {
    return Record('7', barcode, Code(code), name, Price(cents) + "051200");
}

}  // namespace

// The exit status tells a script whether anything changed; the change lines
// are on standard output, the load lines and messages on standard error.
TEST(CompareCommand, StatusAndLines) {
    ScratchDir dir("bdtovar-compare");
    const std::string a = Rec(1, "Чай", 100, Ean13("460000000001"));
    const std::string b = Rec(2, "Кофе", 250, Ean13("460000000002"));
    WriteBytes(dir.path / "old.tov", Lines({a, b}));
    WriteBytes(dir.path / "same.tov", Lines({b, a}));
    WriteBytes(dir.path / "new.tov", Lines({Rec(1, "Чай", 120, Ean13("460000000001"))}));
    WriteBytes(dir.path / "twice.tov", Lines({a, b, a}));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string inErr;  // a line standard error holds
    };
    const std::vector<Case> cases = {
        {{"old.tov", "same.tov"}, 0,
         "Добавлено: 0, удалено: 0, изменена цена: 0, изменено прочее: 0, без изменений: 2\n",
         "Из файла считано 2 зап."},
        {{"old.tov", "new.tov"}, 1,
         "Цена: код 1, Чай: 1.00 -> 1.20\nУдален: код 2, Кофе\n"
         "Добавлено: 0, удалено: 1, изменена цена: 1, изменено прочее: 0, без изменений: 0\n",
         "Из файла считано 1 зап."},
        {{"twice.tov", "old.tov"}, 2, "", "Код 1 повторяется в файле " + (dir.path / "twice.tov").string() +
                                              ". Сравнение невозможно"},
        {{"missing.tov", "old.tov"}, 2, "",
         "[message] Не могу открыть файл \\r(" + (dir.path / "missing.tov").string() + ")"},
        {{"old.tov"}, 2, "",
         "usage: bdtovar-run compare OLD.tov NEW.tov [--pdf OUT.pdf] [--printer NAME] [--template NAME]"},
        {{"old.tov", "new.tov", "--pdf", "old.tov"}, 2, "",
         "Файл " + (dir.path / "old.tov").string() +
             " является исходным файлом операции. Запись в него невозможна"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const ProgramRun r = Compare(dir.path, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_NE(r.err.find(c.inErr + "\n"), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(dir.path / "old.tov"), Lines({a, b}));
}

namespace {

// A pair of files whose act needs two pages: 70 price changes, then added
// records with an EAN-8, a barcode with a wrong check digit and one of zeros.
struct PrintedPair {
    std::vector<std::string> earlier, later;
    std::vector<std::string> rows;      // regular expressions of the act's rows
    std::vector<std::string> symbols;   // what zbarimg should decode, sorted
    std::vector<std::string> asDigits;  // barcodes printed as digits only
};

PrintedPair MakePair() {
    PrintedPair p;
    for (unsigned i = 1; i <= 70; ++i) {
        const std::string barcode = Ean13("46070012" + Code(i).substr(4));
        const unsigned before = 1000 + i * 37, after = i % 2 ? before + 150 : before - 90;
        const std::string name = "Товар №" + std::to_string(i);
        p.earlier.push_back(Rec(i, name, before, barcode));
        p.later.push_back(Rec(i, name, after, barcode));
        char row[200];
        std::snprintf(row, sizeof row, "\\b%u +%u +%s +%u\\.%02u +%u\\.%02u +%s\\b", i, i, name.c_str(),
                      before / 100, before % 100, after / 100, after % 100, i % 2 ? "\\+1\\.50" : "-0\\.90");
        p.rows.push_back(row);
        p.symbols.push_back("EAN-13:" + barcode);
    }
    p.later.push_back(Rec(900, "Жвачка", 4500, "0000040170725"));    // EAN-8 4017072 + 5
    p.later.push_back(Rec(901, "Спички", 500, "4607001234560"));     // check digit should be 7
    p.later.push_back(Rec(902, "Пакет", 300, "0000000000000"));
    p.symbols.push_back("EAN-8:40170725");
    p.asDigits = {"4607001234560"};  // a barcode of zeros is none: no digits, no symbol
    std::sort(p.symbols.begin(), p.symbols.end());
    return p;
}

}  // namespace

TEST(CompareCommand, PdfActAndTagsReadBack) {
    ScratchDir dir("bdtovar-compare");
    const PrintedPair pair = MakePair();
    WriteBytes(dir.path / "old.tov", Lines(pair.earlier));
    WriteBytes(dir.path / "new.tov", Lines(pair.later));
    const ProgramRun r = Compare(dir.path, {"old.tov", "new.tov", "--pdf", "act.pdf"});
    ASSERT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Акт переоценки и ценники записаны в файл:\n"), std::string::npos) << r.err;

    // The act: title, both files, every row with its prices, the header row
    // on each of its pages, the totals.
    const std::string text = PdfText(dir.path / "act.pdf");
    EXPECT_NE(text.find("Акт переоценки"), std::string::npos);
    EXPECT_NE(text.find("Прежний файл: " + (dir.path / "old.tov").string()), std::string::npos);
    EXPECT_NE(text.find("Новый файл: " + (dir.path / "new.tov").string()), std::string::npos);
    for (const std::string& row : pair.rows)
        EXPECT_TRUE(std::regex_search(text, std::regex(row))) << row;
    const std::string firstPage = text.substr(0, text.find('\f'));
    const std::string secondPage = text.substr(text.find('\f') + 1);
    EXPECT_NE(firstPage.find("Старая цена"), std::string::npos);
    EXPECT_NE(secondPage.substr(0, secondPage.find('\f')).find("Старая цена"), std::string::npos);
    // Each sheet of the act is numbered out of all of them.
    std::smatch sheets;
    ASSERT_TRUE(std::regex_search(firstPage, sheets, std::regex("Лист 1 из (\\d+)"))) << firstPage;
    const std::string count = sheets[1];
    EXPECT_GE(std::stoi(count), 2);
    EXPECT_NE(text.find("Лист " + count + " из " + count), std::string::npos);
    EXPECT_EQ(text.find("Лист " + std::to_string(std::stoi(count) + 1)), std::string::npos);
    // 35 prices up by 1.50 and 35 down by 0.90.
    EXPECT_TRUE(std::regex_search(text, std::regex("Итого позиций: 70 .* \\+21\\.00\\b"))) << text;
    for (const std::string& digits : pair.asDigits) EXPECT_NE(text.find(digits), std::string::npos);
    EXPECT_EQ(text.find("0000000000000"), std::string::npos);

    // The tags: every valid barcode decodes back to the record's barcode.
    EXPECT_EQ(PdfSymbols(dir.path / "act.pdf"), pair.symbols);
}

// The act names every product and both files in full: a name of 40
// capitals and one of 40 letters without a blank wrap inside the name
// column, with no "…", every word within the column as pdftotext -bbox
// places it; an earlier file deep in folders (as a version in the history
// is) keeps its whole path and date in the heading.
TEST(CompareCommand, ActNamesAreWholeWithinTheirColumn) {
    ScratchDir dir("bdtovar-compare");
    const std::string deep = "bd_tovar/.история/goods.tov/" + std::string(60, 'p');
    fs::create_directories(dir.path / deep);
    const fs::path earlierFile = dir.path / deep / "2026-12-31_15-47-30.tov";
    const std::vector<std::string> names = {"ШОКОЛАД МОЛОЧНЫЙ С ЦЕЛЬНЫМ ФУНДУКОМ 100Г",
                                            "ЖЕВАТЕЛЬНАЯРЕЗИНКАСОСВЕЖАЮЩИМЯТНЫМВКУСОМ"};
    std::vector<std::string> earlier, later;
    for (unsigned i = 0; i < names.size(); ++i) {
        earlier.push_back(Rec(i + 1, names[i], 1000, Ean13("46000000000" + std::to_string(i))));
        later.push_back(Rec(i + 1, names[i], 1200, Ean13("46000000000" + std::to_string(i))));
    }
    WriteBytes(earlierFile, Lines(earlier));
    WriteBytes(dir.path / "new.tov", Lines(later));
    ASSERT_EQ(Compare(dir.path, {earlierFile.string(), "new.tov", "--pdf", "act.pdf"}).status, 1);

    // The heading's file line, read without the reader's blanks and line
    // ends, ends with the file's date.
    std::string heading = PdfText(dir.path / "act.pdf");
    heading = heading.substr(0, heading.find("Новый файл:"));
    std::erase_if(heading, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_TRUE(std::regex_search(heading, std::regex("Прежнийфайл:" + earlierFile.string() +
                                                      ",от\\d\\d\\.\\d\\d\\.\\d{4}\\d\\d:\\d\\d")))
        << heading;

    // The name column: 48 to 120 mm from the page's left edge, below its
    // title (the heading above it is as tall as its file lines need).
    const double mm = 72 / 25.4, left = 48 * mm, right = 120 * mm;
    const std::vector<PdfWord> words = PdfWords(dir.path / "act.pdf");
    const auto title = std::find_if(words.begin(), words.end(),
                                    [](const PdfWord& w) { return w.page == 0 && w.text == "Наименование"; });
    ASSERT_NE(title, words.end());
    std::string column;
    for (const PdfWord& w : words) {
        if (w.page != 0 || w.xMin < left || w.xMin > right || w.yMin <= title->yMax) continue;
        EXPECT_LE(w.xMax, right) << w.text;
        EXPECT_EQ(w.text.find("…"), std::string::npos) << w.text;
        column += w.text;
    }
    for (std::string name : names) {
        std::erase(name, ' ');
        EXPECT_NE(column.find(name), std::string::npos) << name << "\n" << column;
    }
}

// Additions alone make no act: the document is their tags, on the template
// asked for, and the memo says so; with nothing to print no file is made.
TEST(CompareCommand, AdditionsOnlyPrintTagsAlone) {
    ScratchDir dir("bdtovar-compare");
    const std::string tea = Rec(1, "Чай", 100, Ean13("460000000001"));
    WriteBytes(dir.path / "old.tov", Lines({tea}));
    WriteBytes(dir.path / "new.tov", Lines({tea, Rec(2, "Кофе", 25000, Ean13("460000000002"))}));
    const ProgramRun r =
        Compare(dir.path, {"old.tov", "new.tov", "--pdf", "tags.pdf", "--template", "label-58x40"});
    ASSERT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Ценники записаны в файл:\n"), std::string::npos) << r.err;
    const std::string text = PdfText(dir.path / "tags.pdf");
    EXPECT_EQ(text.find("Акт переоценки"), std::string::npos) << text;
    EXPECT_EQ(text.find("Итого"), std::string::npos) << text;
    EXPECT_NE(text.find("Кофе"), std::string::npos) << text;
    EXPECT_EQ(PdfPageSizes(dir.path / "tags.pdf"), std::vector<std::string>{"164 x 113"});

    const ProgramRun same = Compare(dir.path, {"old.tov", "old.tov", "--pdf", "none.pdf"});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_NE(same.err.find("Нет ни новых цен, ни новых товаров: печатать нечего\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path / "none.pdf"));
}

// A PDF that cannot be written: the message, the failure, and nothing
// under the chosen name (an existing file stays as it was).
TEST(CompareCommand, PdfWriteFailures) {
    ScratchDir dir("bdtovar-compare");
    const PrintedPair pair = MakePair();
    WriteBytes(dir.path / "old.tov", Lines(pair.earlier));
    WriteBytes(dir.path / "new.tov", Lines(pair.later));
    const std::string previous = "an earlier act\n";
    WriteBytes(dir.path / "out" / "act.pdf", previous);
    struct Case {
        const char* comment;
        std::string pdf;
        long limit;
    };
    const std::vector<Case> cases = {
        {"no such directory", "none/act.pdf", 0},
        {"the file-size limit reached while writing", "out/act.pdf", 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        const ProgramRun r = Compare(dir.path, {"old.tov", "new.tov", "--pdf", c.pdf}, c.limit);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("[message] Не могу записать файл \\r(" + (dir.path / c.pdf).string() + ")\n"),
                  std::string::npos)
            << r.err;
    }
    EXPECT_EQ(ReadBytes(dir.path / "out" / "act.pdf"), previous);
    EXPECT_EQ(Names(dir.path / "out"), std::vector<std::string>{"act.pdf"});
    EXPECT_FALSE(fs::exists(dir.path / "none"));
}
