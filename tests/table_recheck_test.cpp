// The table window's findings after each change, checked again only for the
// rows the change touched, must always equal a check of the whole table:
// repeats found and gone through another row's key, a deletion, an added
// row and its undo, a broken line.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "productdb/product_table.h"
#include "table/form3.h"
#include "tests/records_fixtures.h"
#include "tests/test_backend.h"

namespace {

using records_test::Record;

struct TableRecheck : testing::Test {
    TestBackend backend;
    std::unique_ptr<ProductTable> table = std::make_unique<ProductTable>();
    TForm3 form;

    void SetUp() override {
        const std::string lines[] = {
            Record("7", "4600000000008", "00000123", "Bread", "0000001250", "05", "1200"),
            Record("7", "4600000000015", "00000456", "Milk", "0000000005", "00", "0000"),
            Record("7", "4600000000008", "00000123", "Rolls", "0000000100", "01", "0000"),  // repeats row 1
            Record("0", "4600000000022", "00000789", "Cheese", "0000010000", "16", "1234"),
            Record("7", "0000000000000", "00000456", "Salt", "0000000000", "02", "0000"),   // repeats row 2
            "7460000000003900000",  // a line cut short
        };
        for (const std::string& line : lines) std::strcpy(table->slots[table->count++], line.c_str());
        PrepareTableWindow(form, *table, "goods.tov");
    }

    static std::vector<std::string> Texts(const TableFindings& findings) {
        std::vector<std::string> texts;
        for (const TableFinding& f : findings.lines) texts.push_back(std::to_string(f.slot) + " " + f.text);
        return texts;
    }
    void ExpectAsAWholeCheck(const char* step) {
        TableFindings whole;
        CheckTable(*table, whole);
        EXPECT_EQ(Texts(form.findings), Texts(whole)) << step;
    }
    void Cell(uint32_t slot, TableColumn column, const char* text) {
        TableSelectOnly(form, slot);
        ASSERT_TRUE(TableEditCell(form, slot, column, text));
    }
};

TEST_F(TableRecheck, FindingsAfterEachChangeEqualACheckOfTheWholeTable) {
    const size_t opened = form.findings.lines.size();
    Cell(0, TableColumn::Code, "999");  // row 3 no longer repeats row 1's code
    ExpectAsAWholeCheck("the first of two codes changed");
    Cell(1, TableColumn::Code, "999");  // row 2 now repeats row 1's new code
    ExpectAsAWholeCheck("a code taken that an earlier row has");
    Cell(3, TableColumn::Barcode, "4600000000015");  // a deleted row: repeats nothing
    ExpectAsAWholeCheck("a deleted row's barcode");
    TableSelectOnly(form, 3);
    ASSERT_TRUE(TableMarkSelected(form, false));  // restored: its barcode now repeats row 2's
    ExpectAsAWholeCheck("a row restored");
    TableSelectOnly(form, 1);
    ASSERT_TRUE(TableMarkSelected(form, true));
    ExpectAsAWholeCheck("a row deleted");
    Cell(5, TableColumn::Price, "1");  // the short line padded to the price
    ExpectAsAWholeCheck("a broken line mended");
    ASSERT_TRUE(TableAddRow(form, "4600000000008"));
    ExpectAsAWholeCheck("a row added with a barcode in use");
    Cell(6, TableColumn::Code, "456");
    ExpectAsAWholeCheck("the added row's code");
    Cell(0, TableColumn::Name, "Loaf");
    ExpectAsAWholeCheck("a name, no key");

    while (TableUndo(form)) ExpectAsAWholeCheck("undone");
    EXPECT_EQ(form.findings.lines.size(), opened);
    while (TableRedo(form)) ExpectAsAWholeCheck("redone");
}

TEST_F(TableRecheck, AnAddedRowWithoutACodeIsShownAndTheSaveRefused) {
    ASSERT_TRUE(TableAddRow(form, ""));
    TableFind(form, "Milk");  // the search hides the added row
    EXPECT_FALSE(TableSave(form));
    EXPECT_EQ(backend.messages, std::vector<std::string>{W("Нулевое значение в поле 'Код'")});
    EXPECT_TRUE(backend.memo.empty());  // refused before the save begins
    EXPECT_EQ(form.selection, std::vector<uint32_t>{6});
    EXPECT_GE(ShownIndex(form.rows, 6), 0);
}

}  // namespace
