// The scanner while the product table window shows, end to end: bdtovar-run
// with port 1 (bd.cfg "13") on a pseudo-terminal. The barcodes wait in the
// line before the program starts; the window reads them while the scenario
// idles.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/pty_scanner_fixture.h"
#include "tests/records_fixtures.h"
#include "tests/scenario_harness.h"

namespace {

using namespace records_test;

class TableScanner : public PtyScannerFixture {};

TEST_F(TableScanner, AKnownBarcodeSelectsItsRowAnUnknownOneOffersANewRow) {
    const std::string r1 = Record("7", "4607001234562", "00000123", "Хлеб", "0000001250", "05", "1200");
    const std::string r2 = Record("7", "4600000000008", "00000456", "Молоко", "0000000005", "00", "0000");
    Send("4600000000008\r\n");
    const ScenarioResult r = RunScenario(
        "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\nfind Хлеб\nidle 40\nshow\npress save\npress close\n",
        {{"log/", ""}, {"bd.cfg", "13"}, {"ports.cfg", slavePath + "\n"}, {"bd_tovar/goods.tov", FileLines({r1, r2})}});
    ASSERT_EQ(r.status, 0) << r.Output();
    // The row the search hid is shown again and selected.
    const auto look = std::find(r.lines.begin(), r.lines.end(),
                                "[table] file=\"bd_tovar/goods.tov\" rows=2 shown=2 selected=1 changed=no findings=0");
    EXPECT_NE(look, r.lines.end()) << r.Output();

    Send("4600000000015\r\n");
    const ScenarioResult added = RunScenario(
        "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\nidle 40\nyes\nshow\npress save\ncell code 789\n"
        "press save\npress close\n",
        {{"log/", ""}, {"bd.cfg", "13"}, {"ports.cfg", slavePath + "\n"}, {"bd_tovar/goods.tov", FileLines({r1, r2})}});
    ASSERT_EQ(added.status, 0) << added.Output();
    EXPECT_NE(std::find(added.lines.begin(), added.lines.end(),
                        "[question Таблица товаров — goods.tov] Штрих-код 4600000000015 не найден. Добавить запись?"),
              added.lines.end())
        << added.Output();
    // Saved once the added row has a code.
    EXPECT_NE(std::find(added.lines.begin(), added.lines.end(), "[message] Нулевое значение в поле 'Код'"),
              added.lines.end())
        << added.Output();
    EXPECT_EQ(added.Read("bd_tovar/goods.tov"),
              FileLines({r1, r2, "7" "4600000000015" "00000789" + std::string(40, ' ') + "0000000000" "00" "0000"}));
}

}  // namespace
