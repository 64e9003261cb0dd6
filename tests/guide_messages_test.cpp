// The user guides quote the program's own messages; these tests show that
// every quoted message is one the program really gives, and that every
// picture and link of a guide finds its target, so that the guides cannot
// fall out of step with the program or with each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "tests/guide_texts.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;

const fs::path SourceRoot = BDTOVAR_SOURCE_DIR;
// The folders of the repository that hold no program texts: the program's
// own are every other folder with sources (app, textio, checks, toolkit, ...),
// so a folder added for a new part of the program is searched at once.
bool HoldsProgramTexts(const fs::path& folder) {
    static const std::set<std::string> others = {"tests", "fuzz", "bench", "docs", "packaging", "tools"};
    const std::string name = folder.filename().string();
    return !others.count(name) && name.rfind("build", 0) != 0 && name[0] != '.';
}
const char* const Guides[] = {"docs/guide.md", "docs/guide.en.md"};

const std::string& AllProgramTexts() {
    static const std::string texts = [] {
        std::string all;
        for (const auto& folder : fs::directory_iterator(SourceRoot)) {
            if (!folder.is_directory() || !HoldsProgramTexts(folder.path())) continue;
            for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                    all += ProgramTexts(ReadBytes(entry.path()));
            }
        }
        return all;
    }();
    return texts;
}

TEST(GuideTexts, QuotesFoundAndNotFoundInASource) {
    const std::string program = ProgramTexts(
        "// \"Текст из комментария\"\n"
        "Log(Format(\"Запись %u, позиция %u. Недопустимый символ\", n, p));\n"
        "Show(std::string(\"Не могу открыть файл \\r(\") + path + \")\");\n"
        "Label(\"Очистка старой БД перед \"\n      \"загрузкой в ЮРМ новой\");\n"
        "Item(\"5.Текстовый отчет\"); Log(\"Обработано %5u зап.\"); char q = '\"';\n"
        "Log(\"Файл %s. \" \"Запись %u\"); int big = 60'000; Log(R\"(Сырой \"текст\")\");\n"
        "Pdf(tr(\"Итого позиций: %1\").arg(n)); Log(\"Скидка 10%, наценка 5%%\");\n");
    struct Case {
        const char* quote;
        bool found;
    } cases[] = {
        {"Запись 4711, позиция 23. Недопустимый символ", true},   // numbers for %u
        {"Запись 4711, позиция", true},                           // the start of a message
        {"Запись 4711, позиция 23. Недопустимый налог", false},   // a different message
        {"Не могу открыть файл (…)", true},                       // the path left out
        {"Не могу открыть файл (goods.tov)", false},              // only digits stand for values
        {"Очистка старой БД перед загрузкой в ЮРМ новой", true},  // joined literals, blanks folded
        {"5.Текстовый отчет", true},
        {"4.Текстовый отчет", false},                             // digits of the text itself
        {"Обработано 12 зап.", true},
        {"Обработано зап.", false},                               // a value may not be dropped
        {"Текст из комментария", false},                          // comments are no program text
        {"Файл … Запись 3", true},
        {"Сырой \"текст\"", true},
        {"Обработано 12 зап. Файл", true},                        // two texts side by side
        {"Обработано 12 зап.Файл", false},                        // ...but not run together
        {"…", false},
        {"Итого позиций: 12", true},                              // a QString::arg() place
        {"Скидка 10%, наценка 5%", true},                         // percent signs as such
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteInProgram(c.quote, program), c.found) << c.quote;
}

TEST(GuideTexts, QuotesOfMarkdownProse) {
    const std::string markdown =
        "A line with «Первое» and \"Второе\" and \"English only\".\n"
        "Across «двух\n  строк» and `«в коде»` too.\n"
        "\n"
        "    «в блоке кода»\n"
        "```\n«в ограждении»\n```\n"
        "| «в таблице» | \"Результирующий файл \\*.tmp\" |\n"
        "\n"
        "«незакрытая\n";
    const std::vector<GuideQuote> quotes = GuideQuotes(markdown);
    std::vector<std::pair<int, std::string>> got;
    for (const GuideQuote& q : quotes) got.emplace_back(q.line, q.text);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Первое"}, {1, "Второе"}, {2, "двух строк"},
        {9, "в таблице"}, {9, "Результирующий файл *.tmp"}, {11, ""}};
    EXPECT_EQ(got, expected);
}

// Every message a guide quotes is one of the program's texts.
TEST(GuideTexts, EveryQuotedMessageIsAProgramText) {
    for (const char* guide : Guides) {
        const fs::path path = SourceRoot / guide;
        ASSERT_TRUE(fs::exists(path)) << path;
        for (const GuideQuote& q : GuideQuotes(ReadBytes(path))) {
            if (q.text.empty())
                ADD_FAILURE() << guide << ':' << q.line << ": a quote left open";
            else if (!QuoteInProgram(q.text, AllProgramTexts()))
                ADD_FAILURE() << guide << ':' << q.line << ": not a text of the program: " << q.text;
        }
    }
}

TEST(GuideTexts, HeadingAnchors) {
    EXPECT_EQ(HeadingAnchor("7.2. Просмотр и исправление записей"), "72-просмотр-и-исправление-записей");
    EXPECT_EQ(HeadingAnchor("10. Сохранность файлов и резервная копия `bak`"),
              "10-сохранность-файлов-и-резервная-копия-bak");
    EXPECT_EQ(HeadingAnchor("Ёлка — «ЮРМ»: Step 1"), "ёлка--юрм-step-1");
}

// Every picture a guide shows and every file it links to is in the
// repository, and every link to a part of a guide finds its heading.
TEST(GuideTexts, EveryLinkFindsItsTarget) {
    const std::regex link(R"(\]\(([^)\s]+)\))");
    const std::regex heading(R"(^#{1,6} +(.*?) *$)");
    for (const char* guide : Guides) {
        const fs::path path = SourceRoot / guide;
        const std::string text = ReadBytes(path);
        std::set<std::string> anchors;
        std::istringstream lines(text);
        bool fenced = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("```", 0) == 0) fenced = !fenced;
            std::smatch m;
            if (!fenced && std::regex_match(line, m, heading)) anchors.insert(HeadingAnchor(m[1].str()));
        }
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
            const std::string target = (*it)[1].str();
            if (target.rfind("http", 0) == 0) continue;
            if (target[0] == '#') {
                EXPECT_TRUE(anchors.count(target.substr(1))) << guide << ": no heading for " << target;
                continue;
            }
            const fs::path file = path.parent_path() / target.substr(0, target.find('#'));
            EXPECT_TRUE(fs::is_regular_file(file)) << guide << ": no file " << target;
        }
    }
}

}  // namespace
