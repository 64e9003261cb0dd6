// Printing from the command line through a real CUPS server of the test's
// own with the cups-pdf virtual printer: the job's PDF, as cups-pdf wrote it
// after CUPS's filters, read back by pdfinfo (the pages and their sizes, so
// a thermal label reaches the driver as one label a page) and by zbarimg
// (every barcode still decodes); a printer that does not exist or does not
// take the job fails the run naming it, with nothing printed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/convert_fixtures.h"
#include "tests/cups_server.h"
#include "tests/pdf_readback.h"
#include "tests/scenario_harness.h"

namespace {

namespace fs = std::filesystem;

std::string Ean13(const std::string& twelve) {
    int sum = 0;
    for (size_t i = 0; i < 12; ++i) sum += (twelve[i] - '0') * (i % 2 ? 3 : 1);
    return twelve + char('0' + (10 - sum % 10) % 10);
}

std::string Rec(unsigned code, const std::string& name, unsigned long long cents, const std::string& barcode) {
    char fields[32];
    std::snprintf(fields, sizeof fields, "%08u", code);
    const std::string codeField = fields;
    std::snprintf(fields, sizeof fields, "%010llu051200", cents);
    return Record('7', barcode, codeField, name, fields);
}

ProgramRun Runner(const fs::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), BDTOVAR_RUN);
    return RunIn(dir, args);
}

std::vector<std::string> Repeated(size_t n, const std::string& text) { return std::vector<std::string>(n, text); }

TEST(PrintServer, CommandLineJobsReachThePrinter) {
    CupsServer cups;
    if (!cups.Ready()) GTEST_SKIP() << "no CUPS server of the test's own can run here: " << cups.Why();
    ScratchDir dir("bdtovar-print");
    const std::string bread = Ean13("460000000001"), tv = Ean13("460000000002"), tea = Ean13("460000000003");
    WriteBytes(dir.path / "old.tov", Lines({Rec(1004, "Хлеб", 5600, bread), Rec(7, "Телевизор", 11999000, tv)}));
    WriteBytes(dir.path / "new.tov", Lines({Rec(1004, "Хлеб", 5600, bread), Rec(7, "Телевизор", 12999000, tv),
                                            Rec(8, "Чай", 15900, tea)}));

    // Three thermal labels of 58 x 40 mm, one a page.
    const ProgramRun tags = Runner(dir.path, {"tags", "new.tov", "--template", "label-58x40", "--printer", cups.Queue()});
    ASSERT_EQ(tags.status, 0) << tags.err << cups.ErrorLog();
    EXPECT_NE(tags.err.find("Ценники отправлены на принтер:\n" + cups.Queue()), std::string::npos) << tags.err;
    std::vector<fs::path> printed = cups.Printed(1);
    ASSERT_EQ(printed.size(), 1u) << cups.ErrorLog();
    EXPECT_EQ(PdfPageSizes(printed[0]), Repeated(3, "164 x 113"));
    EXPECT_EQ(PdfSymbols(printed[0], 300),
              (std::vector<std::string>{"EAN-13:" + bread, "EAN-13:" + tv, "EAN-13:" + tea}));

    // The comparison: the act on A4, then as a job of its own (other paper)
    // the changed and the added tags on a sheet of a4-18.
    const ProgramRun compare = Runner(dir.path, {"compare", "old.tov", "new.tov", "--printer", cups.Queue()});
    ASSERT_EQ(compare.status, 1) << compare.err << cups.ErrorLog();
    printed = cups.Printed(3);
    ASSERT_EQ(printed.size(), 3u) << cups.ErrorLog();
    EXPECT_EQ(PdfPageSizes(printed[1]), Repeated(1, "595 x 842"));
    EXPECT_EQ(PdfSymbols(printed[1], 300), std::vector<std::string>{});
    EXPECT_EQ(PdfPageSizes(printed[2]), Repeated(1, "595 x 842"));
    EXPECT_EQ(PdfSymbols(printed[2], 300), (std::vector<std::string>{"EAN-13:" + tv, "EAN-13:" + tea}));

    // No such printer; a printer that rejects its jobs.
    ASSERT_EQ(RunIn(dir.path, {"cupsreject", cups.Queue()}).status, 0);
    struct Case {
        std::string printer, said;
    };
    for (const Case& c : {Case{"no-such-printer", "Принтер не найден: no-such-printer"},
                          Case{cups.Queue(), "Принтер не принял задание: " + cups.Queue()}}) {
        const ProgramRun refused = Runner(dir.path, {"tags", "new.tov", "--printer", c.printer});
        EXPECT_EQ(refused.status, 2) << refused.err;
        EXPECT_NE(refused.err.find(c.said), std::string::npos) << refused.err;
    }
    EXPECT_EQ(cups.Printed(4, 2).size(), 3u);
}

}  // namespace
