/*
 * Runs command-line PDF and bar code tools over a finished PDF and turns what they print into
 * values a test can compare. Every reader goes through RunIn, which runs one program to its end
 * and hands back its status and both output streams. Each reader works in a scratch directory of
 * its own and passes the PDF by absolute path, because the child changes directory before it
 * starts the tool.
 */
#include "tests/pdf_readback.h"
#include "tests/scenario_harness.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// A program that cannot be started gives status 127, and one killed by a signal gives 128 plus its
// number, so signal 9 reads as 137. A fileSizeLimit of 0 or less sets no limit.
ProgramRun RunIn(const fs::path& dir, const std::vector<std::string>& args, long fileSizeLimit) {
    const fs::path out = dir / ".out", err = dir / ".err";
    // Text still buffered here would be copied into the child and written a second time when
    // freopen flushes it.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0 || !freopen(out.c_str(), "wb", stdout) ||
            !freopen(err.c_str(), "wb", stderr))
            _exit(127);
        if (fileSizeLimit > 0) {
            // An ignored signal stays ignored across exec, so a write past the limit fails with an
            // error the program can handle instead of killing it.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun r{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadBytes(out), ReadBytes(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

std::string PdfText(const fs::path& pdf) {
    const ScratchDir scratch("bdtovar-pdf");
    RunIn(scratch.path, {"pdftotext", "-layout", fs::absolute(pdf).string(), "text.txt"});
    return ReadBytes(scratch.path / "text.txt");
}

// A failed rendering gives an empty list, just as a PDF without symbols does.
std::vector<std::string> PdfSymbols(const fs::path& pdf, int dpi) {
    const ScratchDir scratch("bdtovar-pdf");
    std::vector<std::string> decoded;
    if (RunIn(scratch.path, {"pdftoppm", "-r", std::to_string(dpi), "-gray", "-png", fs::absolute(pdf).string(), "page"})
            .status != 0)
        return decoded;
    // The pages first: each run leaves and removes its output files here.
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(scratch.path)) pages.push_back(entry.path());
    for (const fs::path& page : pages) {
        std::istringstream lines(RunIn(scratch.path, {"zbarimg", "-q", page.string()}).out);
        for (std::string line; std::getline(lines, line);) decoded.push_back(line);
    }
    // Directory order is unspecified, so sorting makes the result repeatable; it does not follow
    // page order.
    std::sort(decoded.begin(), decoded.end());
    return decoded;
}

namespace {

// The text of an XML attribute or element as pdftotext escapes it.
std::string Unescaped(std::string text) {
    // The ampersand comes last: "&amp;lt;" must end as "&lt;", not as "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), plain);
    return text;
}

}  // namespace

std::vector<PdfWord> PdfWords(const fs::path& pdf) {
    const ScratchDir scratch("bdtovar-pdf");
    RunIn(scratch.path, {"pdftotext", "-bbox", fs::absolute(pdf).string(), "words.html"});
    std::istringstream html(ReadBytes(scratch.path / "words.html"));
    std::vector<PdfWord> words;
    // The first page tag raises this to 0, so pages count from zero.
    int page = -1;
    for (std::string line; std::getline(html, line);) {
        if (line.find("<page ") != std::string::npos) ++page;
        PdfWord w{page, 0, 0, 0, 0, {}};
        char text[512];
        if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%511[^<]",
                        &w.xMin, &w.yMin, &w.xMax, &w.yMax, text) == 5) {
            w.text = Unescaped(text);
            words.push_back(w);
        }
    }
    return words;
}

std::vector<std::string> PdfPageSizes(const fs::path& pdf) {
    const ScratchDir scratch("bdtovar-pdf");
    std::istringstream lines(
        RunIn(scratch.path, {"pdfinfo", "-f", "1", "-l", "100000", fs::absolute(pdf).string()}).out);
    std::vector<std::string> sizes;
    for (std::string line; std::getline(lines, line);) {
        const size_t size = line.find(" size: ");
        if (line.rfind("Page ", 0) != 0 || size == std::string::npos) continue;
        // " size: " is 7 characters long; the search then skips padding, so "Page 1 size:   595 x
        // 842 pts (A4)" yields "595 x 842".
        const size_t from = line.find_first_not_of(' ', size + 7);
        sizes.push_back(line.substr(from, line.find(" pts") - from));
    }
    return sizes;
}
