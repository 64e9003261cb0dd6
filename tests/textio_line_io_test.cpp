// The CR LF line reader and writer and the line-error report.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/test_backend.h"
#include "textio/line_io.h"

namespace {

using enum ReadLineResult;

// A temporary file holding exactly `bytes`, positioned at its start; with a
// stream buffer of `bufferSize` bytes (in `storage`), or the C library's own
// when 0.
std::FILE* FileOf(const std::string& bytes, size_t bufferSize = 0, std::vector<char>* storage = nullptr) {
    // The file has no name and vanishes when it is closed, so the caller's fclose is the whole
    // clean-up.
    std::FILE* f = std::tmpfile();
    if (bufferSize > 0) {
        storage->assign(bufferSize, '\0');
        // setvbuf has to come before any other operation on the stream. The stream goes on using
        // the array, so `storage` must live until the file is closed.
        std::setvbuf(f, storage->data(), _IOFBF, bufferSize);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // A stream open for update needs a flush or a reposition between writing and reading; the
    // rewind does both.
    std::rewind(f);
    return f;
}

struct ReadCase {
    const char* what;
    std::string bytes;
    // The bound counts the CR and LF too: 80 takes 78 characters and their CR LF, while a 79th
    // leaves the LF unread and gives LineTooLong.
    uint16_t bound;
    ReadLineResult result;
    std::string text;  // Ok, BareLineFeed, EndAfterText: the bytes up to and with the terminator
                       // LineTooLong: the `bound` bytes read
    std::string rest;  // what is left unread in the file
};

// Texts with a NUL inside carry an explicit length, since a plain literal would stop at it. The
// byte before the LF gives way to the terminator whether or not it is a CR: "abc\n" becomes "ab",
// and "ab\rcd\n" becomes "ab\rc" yet is Ok, because a CR was met earlier in the line.
const ReadCase readCases[] = {
    {"CR LF line", "abc\r\n", 80, Ok, std::string("abc\0", 4), ""},
    {"LF without CR drops the last character", "abc\n", 80, BareLineFeed, std::string("ab\0", 3), ""},
    {"a CR anywhere earlier counts", "ab\rcd\n", 80, Ok, std::string("ab\rc\0", 5), ""},
    {"end after text", "abc", 80, EndAfterText, std::string("abc\0", 4), ""},
    {"end after a CR", "abc\r", 80, EndAfterText, std::string("abc\r\0", 5), ""},
    {"78 characters fit bound 80", std::string(78, 'x') + "\r\n", 80, Ok, std::string(78, 'x') + '\0', ""},
    {"79 characters do not", std::string(79, 'x') + "\r\n", 80, LineTooLong, std::string(79, 'x') + '\r', "\n"},
    {"exactly bound characters, then end", "abc", 3, LineTooLong, "abc", ""},
    {"the CR is the bound-th character", "ab\r\n", 3, LineTooLong, "ab\r", "\n"},
    {"CR LF fits exactly", "ab\r\n", 4, Ok, std::string("ab\0", 3), ""},
    {"empty line", "\r\n", 80, Ok, std::string("\0", 1), ""},
    {"lone LF at the start gives an empty text", "\nabc", 80, BareLineFeed, std::string("\0", 1), "abc"},
    {"bound 1 and a lone LF", "\n", 1, BareLineFeed, std::string("\0", 1), ""},
    {"bound 0 reads nothing", "ab\r\n", 0, LineTooLong, "", "ab\r\n"},
    {"NUL is stored like any byte", std::string("a\0b\r\n", 5), 80, Ok, std::string("a\0b\0", 4), ""},
    {"upper-half bytes", "\xC0\xFF\x80\xE9\r\n", 80, Ok, "\xC0\xFF\x80\xE9" + std::string(1, '\0'), ""},
    {"a 0xFF byte is data, not the end", "\xFF", 80, EndAfterText, "\xFF" + std::string(1, '\0'), ""},
    {"only the first line is read", "ab\r\ncd\r\n", 80, Ok, std::string("ab\0", 3), "cd\r\n"},
    {"CR CR LF keeps the first CR", "ab\r\r\n", 80, Ok, std::string("ab\r\0", 4), ""},
    {"LF then CR LF: a bare LF first", "ab\n\r\n", 80, BareLineFeed, std::string("a\0", 2), "\r\n"},
    {"a lone CR line", "\r", 80, EndAfterText, std::string("\r\0", 2), ""},
    {"LF exactly at the bound", "abc\n", 4, BareLineFeed, std::string("ab\0", 3), ""},
    {"LF one past the bound", "abcd\n", 4, LineTooLong, "abcd", "\n"},
    {"a CR after the LF belongs to the next line", "ab\r\n\rc\r\n", 80, Ok, std::string("ab\0", 3), "\rc\r\n"},
};

// The stream buffers the table is read through: the C library's own, and
// ones so small that lines, and the CR LF, straddle every refill.
const size_t bufferSizes[] = {0, 1, 2, 3, 5};

// Each case runs once per buffer size, on a new file, and is checked three ways: the result and
// text, the stream's position, and the bytes still to be read.
TEST(ReadTextLine, CasesTable) {
    for (const size_t bufferSize : bufferSizes) {
        SCOPED_TRACE("stream buffer " + std::to_string(bufferSize));
        for (const ReadCase& c : readCases) {
            SCOPED_TRACE(c.what);
            // Declared ahead of the file and per case, so that it outlives the fclose at the end
            // of the loop body.
            std::vector<char> storage;
            std::FILE* f = FileOf(c.bytes, bufferSize, &storage);
            // Exactly `bound` bytes, so that a write past them is caught.
            auto buffer = std::make_unique<char[]>(c.bound ? c.bound : 1);
            ASSERT_EQ(ReadTextLine(f, c.bound, buffer.get()), c.result);
            // Compared by length rather than as a C string: the text may hold NULs, and after
            // LineTooLong the bytes read fill the whole bound, with no terminator.
            EXPECT_EQ(std::string(buffer.get(), c.text.size()), c.text);
            // The stream's position is where the line's bytes end.
            EXPECT_EQ(std::ftell(f), static_cast<long>(c.bytes.size() - c.rest.size()));
            std::string rest;
            // `ch` is an int so that a 0xFF byte left in the file stays distinct from EOF.
            for (int ch; (ch = std::getc(f)) != EOF;) rest += static_cast<char>(ch);
            EXPECT_EQ(rest, c.rest);
            std::fclose(f);
        }
    }
}

TEST(ReadTextLine, EmptyFileGivesEndOfFileWithTheEndByte) {
    std::FILE* f = FileOf("");
    // Zeroed beforehand, so that a second byte written by the reader would show in the check of
    // buffer[1].
    char buffer[80] = {};
    EXPECT_EQ(ReadTextLine(f, 80, buffer), EndOfFile);
    // Where char is signed the stored byte reads as -1, hence the cast before comparing.
    EXPECT_EQ(static_cast<unsigned char>(buffer[0]), 0xFF);
    EXPECT_EQ(buffer[1], '\0');  // nothing else is touched
    std::fclose(f);
}

TEST(ReadTextLine, LinesOneAfterAnotherThenEndOfFile) {
    std::FILE* f = FileOf("ab\r\n\r\ncd\r\n");
    // The buffer is not cleared between calls, so the empty second line passes only if its
    // terminator overwrites the 'a' of "ab".
    char buffer[10];
    ASSERT_EQ(ReadTextLine(f, 10, buffer), Ok);
    EXPECT_STREQ(buffer, "ab");
    ASSERT_EQ(ReadTextLine(f, 10, buffer), Ok);
    EXPECT_STREQ(buffer, "");
    ASSERT_EQ(ReadTextLine(f, 10, buffer), Ok);
    EXPECT_STREQ(buffer, "cd");
    EXPECT_EQ(ReadTextLine(f, 10, buffer), EndOfFile);
    // Asking again at the end must repeat the answer, not turn into another result.
    EXPECT_EQ(ReadTextLine(f, 10, buffer), EndOfFile);
    std::fclose(f);
}

// Every prefix of a file reads back as whole lines followed by the right end:
// EndOfFile at a line boundary, EndAfterText inside a line.
TEST(ReadTextLine, EveryTruncationLength) {
    // Holds an empty line, upper-half bytes including 0xFF, and a last line of 20 + 2 = 22 bytes
    // that fills the bound exactly. It has no NUL, so the buffer can be read back as a C string
    // below.
    const std::string full = "first line\r\n\r\n\xC0\xE1\xFF\r\nx\r\n" + std::string(20, 'z') + "\r\n";
    const uint16_t bound = 22;  // the longest line and its CR LF
    for (size_t length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string prefix = full.substr(0, length);
        std::FILE* f = FileOf(prefix);
        auto buffer = std::make_unique<char[]>(bound);
        std::string readBack;
        ReadLineResult r;
        // Ok means the CR LF was taken off, so it is put back to rebuild the prefix.
        while ((r = ReadTextLine(f, bound, buffer.get())) == Ok)
            readBack += std::string(buffer.get()) + "\r\n";
        if (r == EndAfterText) {
            // Nothing is added here: a prefix cut between CR and LF, such as "first line\r", keeps
            // its CR in the text.
            readBack += buffer.get();
        } else {
            ASSERT_EQ(r, EndOfFile);
        }
        EXPECT_EQ(readBack, prefix);
        // The length test comes first because back() must not be called on an empty string. Every
        // LF in `full` follows a CR, so a prefix ending in LF ends on a whole line.
        EXPECT_EQ(r == EndOfFile, length == 0 || prefix.back() == '\n');
        std::fclose(f);
    }
}

TEST(WriteTextLine, WritesTheTextAndCrLf) {
    std::FILE* f = std::tmpfile();
    EXPECT_TRUE(WriteTextLine(f, "abc"));
    EXPECT_TRUE(WriteTextLine(f, ""));
    EXPECT_TRUE(WriteTextLine(f, "\xC0\xFF"));
    std::rewind(f);
    // The three lines take 5 + 2 + 4 = 11 bytes; the spare room lets surplus output show up in the
    // comparison.
    char bytes[32];
    const size_t n = std::fread(bytes, 1, sizeof bytes, f);
    EXPECT_EQ(std::string(bytes, n), "abc\r\n\r\n\xC0\xFF\r\n");
    std::fclose(f);
}

TEST(WriteTextLine, FailedWriteIsNeverReportedAsSuccess) {
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    // /dev/full refuses every write for lack of space. Without a buffer the refusal comes during
    // the call, not at a later flush.
    std::setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_FALSE(WriteTextLine(f, "abc"));
    // An empty text still has its CR LF to write, so it must fail as well.
    EXPECT_FALSE(WriteTextLine(f, ""));
    std::fclose(f);

    std::FILE* readOnly = std::tmpfile();
    // The temporary file has no name, so it is opened a second time through its descriptor's entry
    // in /proc. `readOnly` is itself writable and must stay open until then; `reopened` is the
    // stream that refuses writes.
    std::FILE* reopened = std::fopen(("/proc/self/fd/" + std::to_string(fileno(readOnly))).c_str(), "rb");
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(WriteTextLine(reopened, "abc"));
    std::fclose(reopened);
    std::fclose(readOnly);
}

TEST(LineErrorReport, LogsTheLineAndTheReason) {
    struct Case {
        ReadLineResult result;
        const char* reason;
    } cases[] = {
        {EndAfterText, "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"},
        {BareLineFeed, "Неожиданный конец файла (нет 0x0D в конце строки)"},
        {LineTooLong, "Превышена длина строки"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that the count of two lines covers one report alone.
        TestBackend backend;
        LineErrorReport(17, c.result);
        ASSERT_EQ(backend.memo.size(), 2u);
        EXPECT_EQ(U(backend.memo[0]), "Ошибка в файле в строке 17");
        EXPECT_EQ(U(backend.memo[1]), c.reason);
    }
}

TEST(LineErrorReport, FilePrefixForTheMerge) {
    TestBackend backend;
    // The prefix is put before the message as it stands; the blank between them is the prefix's
    // own last character.
    LineErrorReport(3, LineTooLong, W("Файл num.tov. ").c_str());
    ASSERT_EQ(backend.memo.size(), 2u);
    EXPECT_EQ(U(backend.memo[0]), "Файл num.tov. Ошибка в файле в строке 3");
}

}  // namespace
