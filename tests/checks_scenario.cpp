/*
 * Builds test records and CR LF file contents, and runs one check item through a scripted session.
 * RunCheck writes the script, then keeps only the log lines between the file dialog and the exit.
 * Checked and Progress build the lists that tests compare with those lines.
 */
#include "tests/checks_scenario.h"

#include "tests/record_line.h"
#include "tests/test_backend.h"

std::string Rec(char status, const std::string& barcode, const std::string& code, const std::string& name,
                const std::string& price, const std::string& dept, const std::string& taxes) {
    return RecordLine(status, barcode, code, W(name), price + dept + taxes);
}

std::string NumberedRec(unsigned r) {
    static const char* const names[] = {"Хлеб ржаной", "Молоко 3,2%", "Сыр «Российский»", "Яблоки"};
    const std::string n = std::to_string(r);
    // Zeros fill both numbers: r = 42 gives code 00000042. r may have at most 8 digits, since the
    // unsigned width 8 - n.size() would wrap beyond that.
    return Rec('7', std::string(13 - n.size(), '0') + n, std::string(8 - n.size(), '0') + n,
               std::string(names[r % 4]) + " " + n);
}

std::string CrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

CheckRun RunCheck(int item, const std::string& chosen, const std::vector<Fixture>& files,
                  const std::string& answers, const ScenarioOptions& options) {
    CheckRun run;
    // A path with a blank or '#' is written in quotes; "cancel" stays the word.
    const bool quoted = chosen.find_first_of(" #") != std::string::npos;
    const std::string open = quoted ? "\"" + chosen + "\"" : chosen;
    run.result = RunScenario("group 1\nitem " + std::to_string(item) + "\npress execute\nopen " + open + "\n" +
                                 answers + "press exit\n",
                             files, options);
    bool inside = false;
    for (const std::string& line : run.result.lines) {
        if (line == "Работа завершена") break;  // Exit
        if (inside) run.lines.push_back(line);
        // Tested after the push, so the dialog's own line stays out; without a dialog the result
        // is empty.
        if (line.rfind("[dialog input", 0) == 0) inside = true;
    }
    return run;
}

std::vector<std::string> Checked(const std::string& path, std::vector<std::string> lines) {
    lines.insert(lines.begin(), {"Проверка файла:", path});
    return lines;
}

std::vector<std::string> Progress(unsigned lines, const char* text) {
    std::vector<std::string> out;
    // Only full thousands count: 59999 gives 59 lines, 60000 gives 60.
    for (unsigned n = 1000; n <= lines; n += 1000) out.push_back(text + std::to_string(n));
    return out;
}
