// The window's side of the comparison, in process with the test back-end and
// a stand-in printer: when the act and the tags are offered, the PDF's file
// choice and its refusals, a printer that fails, and an abort of the walk.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/operations.h"
#include "app/startup.h"
#include "convert/file_comparison.h"
#include "convert/repricing_document.h"
#include "operation/log.h"
#include "productdb/load_save.h"
#include "tests/convert_fixtures.h"
#include "tests/records_fixtures.h"
#include "tests/test_backend.h"
#include "textio/work_directory.h"
#include "toolkit/printing.h"

namespace {

namespace fs = std::filesystem;

// The table these tests fill, on the heap (about 5 MB), kept from test to test.
ProductTable& Table() {
    static const auto table = std::make_unique<ProductTable>();
    return *table;
}

struct StandInPrinter : tk::Printer {
    bool succeed = true;
    // "act ROWS TAGS TEMPLATE PATH" or "tags NAME/PRICE/CODE/BARCODE ... TEMPLATE PATH"
    std::vector<std::string> written;
    tk::PrintResult Print(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                          const tk::PrintTarget& target) override {
        const std::string where = std::string(target.layout->name) + " " + target.pdfPath;
        if (act) {
            written.push_back("act " + std::to_string(act->RowCount()) + " " +
                              std::to_string(tags.TagCount()) + " " + where);
        } else {
            std::string names;
            tk::PriceTag tag;
            for (uint32_t i = 0; i < tags.TagCount(); ++i) {
                tags.Tag(i, tag);
                names += std::string(tag.name) + "/" + tag.price + "/" + tag.code + "/" + tag.barcode + " ";
            }
            written.push_back("tags " + names + where);
        }
        return succeed ? tk::PrintResult::Done : tk::PrintResult::NotWritten;
    }
};

std::string Rec(const char* code, const char* name, const char* price) {
    return Record('7', "4607001234567", code, name, std::string(price) + "051200");
}

// A work directory with bd_tovar/old.tov, bd_tovar/new.tov and report/.
struct CompareFlow : ::testing::Test {
    TestBackend backend;
    StandInPrinter printer;
    fs::path dir = records_test::FreshDirectory("compare-flow");
    std::string workDirectory = dir.string();
    std::string earlier = (dir / "bd_tovar" / "old.tov").string();
    std::string later = (dir / "bd_tovar" / "new.tov").string();
    std::string result = (dir / "report" / "changes.txt").string();

    void SetUp() override {
        fs::create_directories(dir / "bd_tovar");
        fs::create_directories(dir / "report");
        UseWorkDirectory(&workDirectory);
        tk::SetPrinter(&printer);
    }
    void TearDown() override {
        tk::SetPrinter(nullptr);
        UseWorkDirectory(nullptr);
    }
    void Files(const std::vector<std::string>& before, const std::vector<std::string>& after) {
        WriteBytes(earlier, Lines(before));
        WriteBytes(later, Lines(after));
    }
    bool Memo(const std::string& utf8) const {
        for (const std::string& line : backend.memo)
            if (line == W(utf8)) return true;
        return false;
    }
};

const std::string Milk = Rec("00000123", "Молоко", "0000001250");
const std::string DearMilk = Rec("00000123", "Молоко", "0000001390");
const std::string Salt = Rec("00000005", "Соль", "0000000990");

}  // namespace

// The act and the tags are offered after price changes and additions; Yes
// asks for the PDF in `report` and hands it to the printer, the act only
// with a price change; No ends the run as done.
TEST_F(CompareFlow, OfferedAfterPriceChanges) {
    struct Case {
        const char* comment;
        std::vector<std::string> later;
        std::deque<int> answers;
        bool asked;
        std::vector<std::string> written;
        const char* memo;
    };
    const std::string pdf = (dir / "report" / "act.pdf").string();
    const std::vector<Case> cases = {
        {"a price change, Yes", {DearMilk, Salt}, {tk::IdYes}, true, {"act 1 2 a4-18 " + pdf},
         "Акт переоценки и ценники записаны в файл:"},
        {"a price change, No", {DearMilk}, {tk::IdNo}, true, {}, nullptr},
        {"an added record only: its tag, no act", {Milk, Salt}, {tk::IdYes}, true,
         {W("tags Соль/9.90/5/4607001234567 a4-18 ") + pdf}, "Ценники записаны в файл:"},
        {"no change", {Milk}, {}, false, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        Files({Milk}, c.later);
        fs::remove(result);
        backend.questions.clear();
        backend.dialogs.clear();
        printer.written.clear();
        backend.answers = c.answers;
        backend.dialogPaths = {earlier, later, result, pdf};
        EXPECT_EQ(CompareCommonFiles(), 0);
        EXPECT_EQ(backend.questions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(backend.questions[0], W("Запрос выполнения|Сформировать акт переоценки и ценники?"));
        }
        EXPECT_EQ(printer.written, c.written);
        EXPECT_EQ(backend.dialogs.size(), c.written.empty() ? 3u : 4u);
        if (!c.written.empty()) {
            EXPECT_EQ(backend.dialogs[3], "result|" + (dir / "report").string() + "|*.pdf|*.pdf");
            EXPECT_TRUE(Memo(c.memo));
        }
        EXPECT_TRUE(Memo("Сравнение успешно завершено"));
    }
}

// A result that is one of the inputs under another name is refused before
// anything is written; a PDF the printer cannot write fails the run.
TEST_F(CompareFlow, RefusalsAndPrinterFailure) {
    Files({Milk}, {DearMilk});
    const std::string linked = (dir / "report" / "old.txt").string();
    fs::create_hard_link(earlier, linked);

    backend.dialogPaths = {earlier, later, linked};
    backend.answers = {tk::IdYes};  // would overwrite
    EXPECT_EQ(CompareCommonFiles(), 1);
    EXPECT_TRUE(Memo("Файл " + linked + " является исходным файлом операции. Запись в него невозможна"));
    EXPECT_EQ(ReadBytes(earlier), Lines({Milk}));

    backend.memo.clear();
    backend.messages.clear();
    backend.dialogPaths = {earlier, later, result, result.substr(0, result.size() - 3) + "pdf"};
    backend.answers = {tk::IdYes};
    printer.succeed = false;
    EXPECT_EQ(CompareCommonFiles(), 1);
    const std::string pdf = (dir / "report" / "changes.pdf").string();
    EXPECT_EQ(backend.messages, std::vector<std::string>{W("Не могу записать файл \r(") + pdf + ")"});
    EXPECT_FALSE(Memo("Сравнение успешно завершено"));
    EXPECT_EQ(ReadBytes(result),
              Lines({W("Цена: код 123, Молоко: 12.50 -> 13.90"),
                     W("Добавлено: 0, удалено: 0, изменена цена: 1, изменено прочее: 0, без изменений: 0")}));
}

// Abort during the walk ends it before its first step, with the step's number.
TEST_F(CompareFlow, AbortOfTheWalk) {
    Files({Milk}, {DearMilk});
    std::FILE* a = std::fopen(earlier.c_str(), "rb");
    std::FILE* b = std::fopen(later.c_str(), "rb");
    Comparison comparison;
    ASSERT_EQ(LoadProductTable(a, comparison.Earlier()), 0);
    ASSERT_EQ(LoadProductTable(b, comparison.Later()), 0);
    std::fclose(a);
    std::fclose(b);
    ASSERT_TRUE(comparison.IndexBoth(earlier.c_str(), later.c_str()));
    struct NoLines : ChangeSink {
        bool Line(const char*) override { return true; }
    } sink;
    ComparisonCounts counts;
    TestOperationLog log;
    log.abortRequested = true;
    backend.memo.clear();
    EXPECT_EQ(comparison.Walk(sink, counts), 1);
    EXPECT_FALSE(log.abortRequested);
    EXPECT_EQ(backend.memo, (std::vector<std::string>{W("Прервано оператором"), W("Запись 1")}));
}

// Price tags of chosen records of the table, in the order chosen (the table
// window's selection).
TEST_F(CompareFlow, PriceTagsOfChosenRecords) {
    Files({}, {Milk, Salt, Rec("00000077", "Чай", "0000012345")});
    std::FILE* file = std::fopen(later.c_str(), "rb");
    ASSERT_EQ(LoadProductTable(file, Table()), 0);
    std::fclose(file);
    const uint32_t chosen[] = {2, 0};
    const std::string pdf = (dir / "report" / "tags.pdf").string();
    backend.dialogPaths = {pdf};
    EXPECT_EQ(PrintPriceTags(Table(), chosen, 2), 0);
    EXPECT_EQ(printer.written, std::vector<std::string>{W("tags Чай/123.45/77/4607001234567 "
                                                          "Молоко/12.50/123/4607001234567 a4-18 ") + pdf});
    EXPECT_TRUE(Memo("Ценники записаны в файл:"));
    backend.dialogPaths = {""};
    EXPECT_EQ(PrintPriceTags(Table(), chosen, 2), 1);
    EXPECT_TRUE(Memo("Отказ от создания файла"));
}
