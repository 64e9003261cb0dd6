// Price tags alone (the table window's "Ценники") through the Qt printer in
// the GUI program's application: a full sheet and a partial one, checked by
// poppler's pdfinfo and pdftotext and by zbarimg, independent readers.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>
#include <sstream>
#include <string>

#include "backends/qt/print/document_printer.h"
#include "tests/qt/qt_test_util.h"

namespace {

namespace fs = std::filesystem;

// Tag i: "Товар i", price i.50 (printed i,50), code 100 + i, an EAN-13 460000000000 + i.
struct NumberedTags : tk::PriceTagSource {
    uint32_t count;
    explicit NumberedTags(uint32_t count) : count(count) {}
    uint32_t TagCount() const override { return count; }
    void Tag(uint32_t i, tk::PriceTag& tag) const override {
        std::snprintf(tag.name, sizeof tag.name, "%s %u", W("Товар").c_str(), i);
        std::snprintf(tag.price, sizeof tag.price, "%u.50", i);
        std::snprintf(tag.code, sizeof tag.code, "%u", 100 + i);
        std::snprintf(tag.barcode, sizeof tag.barcode, "%.13s", Ean13(i).c_str());
    }
    // Builds twelve digits, eight fixed and four from i (so i stays below 10000), and appends the
    // check digit. Digits at even indexes weigh 1, at odd indexes 3. For i = 1 the sum is 4 + 18 +
    // 3 = 25, the check digit 5 and the code 4600000000015. The outer % 10 turns 10 into 0: for i
    // = 19 the sum is 50 and the check digit 0.
    static std::string Ean13(uint32_t i) {
        char twelve[13];
        std::snprintf(twelve, sizeof twelve, "46000000%04u", i);
        int sum = 0;
        for (int k = 0; k < 12; ++k) sum += (twelve[k] - '0') * (k % 2 ? 3 : 1);
        return std::string(twelve) + char('0' + (10 - sum % 10) % 10);
    }
};

// Runs the command through the shell and returns its standard output. If the pipe cannot be opened
// the result is empty, and the exit status is not looked at, so a failed tool shows up as missing
// text in the checks.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

}  // namespace

TEST(PriceTagsPdf, SheetsReadBack) {
    EnsureQtApp();
    const fs::path dir = fs::temp_directory_path() / ("bdtovar-tags-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string pdf = (dir / "tags.pdf").string();
    tkprint::DocumentPrinter printer;
    tk::PrintTarget target;
    // target holds a bare pointer into pdf, so the string must stay alive and unchanged until
    // Print returns.
    target.pdfPath = pdf.c_str();
    ASSERT_EQ(printer.Print(nullptr, NumberedTags(20), target), tk::PrintResult::Done);

    // The line end is part of the search, so that a count such as 20 does not match.
    EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("Pages:           2\n"), std::string::npos);
    const std::string text = Output("pdftotext -layout '" + pdf + "' -");
    for (uint32_t i = 0; i < 20; ++i) {
        EXPECT_NE(text.find("Товар " + std::to_string(i)), std::string::npos) << i;
        EXPECT_NE(text.find(std::to_string(i) + ",50"), std::string::npos) << i;
        EXPECT_NE(text.find("Код " + std::to_string(100 + i)), std::string::npos) << i;
    }
    Output("pdftoppm -r 200 -gray -png '" + pdf + "' '" + (dir / "page").string() + "'");
    // Directory order and the order of symbols on a page are not fixed, so the codes are compared
    // sorted. A multiset also keeps repeats, so a barcode printed twice fails the test as a lost
    // one does.
    std::multiset<std::string> decoded;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".png") continue;
        std::istringstream lines(Output("zbarimg -q '" + entry.path().string() + "' 2>/dev/null"));
        for (std::string line; std::getline(lines, line);) decoded.insert(line);
    }
    std::multiset<std::string> expected;
    for (uint32_t i = 0; i < 20; ++i) expected.insert("EAN-13:" + NumberedTags::Ean13(i));
    EXPECT_EQ(decoded, expected);
    fs::remove_all(dir);
}
