/*
 * Checks that a quote from a Markdown guide matches the string literals of C++ sources. One path
 * turns Markdown into prose paragraphs and collects the quotes in them, each with its line. The
 * other strips a source down to one long string of its literals, with a mark byte before each text
 * and in place of each value filled in at run time. The matcher then cuts a quote into tokens and
 * looks for them in that string, letting digits or a blank stand for a mark. Both sides fold
 * blanks with the same helper, so line breaks and spacing do not affect a match. A separate
 * function turns a heading into its link anchor.
 */
#include "tests/guide_texts.h"

#include <cctype>
#include <cstring>

namespace {

// Serves both as the place of a run-time value and as the border between two texts. The matcher
// cannot tell the two apart, which is why a blank in a quote may also match a mark.
constexpr char Variable = '\x01';
const std::string Ellipsis = "\xE2\x80\xA6";     // U+2026
const std::string OpenQuote = "\xC2\xAB";        // «
const std::string CloseQuote = "\xC2\xBB";       // »

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Appends `c`, folding a run of blanks into one blank.
void AppendFolded(std::string& out, char c) {
    // A blank at the very start is dropped. After a mark it is kept, since the mark is not a
    // blank.
    if (IsBlank(c)) {
        if (!out.empty() && out.back() != ' ') out += ' ';
        return;
    }
    out += c;
}

std::string Folded(const std::string& text) {
    std::string out;
    for (char c : text) AppendFolded(out, c);
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Whether a Cyrillic letter (U+0400..U+04FF, lead bytes 0xD0..0xD3) is in `text`.
bool HasCyrillic(const std::string& text) {
    // UTF-8 continuation bytes lie in 0x80..0xBF, so a byte in this range can only be a lead byte
    // and the text needs no decoding.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

// ---- Markdown prose --------------------------------------------------------

// A line with its code spans blanked out, so that quotes inside them are no prose.
std::string WithoutCodeSpans(const std::string& line) {
    std::string out = line;
    size_t pos = 0;
    while ((pos = out.find('`', pos)) != std::string::npos) {
        size_t run = out.find_first_not_of('`', pos);
        if (run == std::string::npos) break;
        // A span closes at a run as long as the one that opened it, so a double backtick may
        // enclose a single one. With no closing run the rest of the line stays prose.
        const std::string fence(run - pos, '`');
        size_t end = out.find(fence, run);
        if (end == std::string::npos) break;
        // One blank stays in the span's place, so the words around it do not run together.
        out.replace(pos, end + fence.size() - pos, 1, ' ');
        pos += 1;
    }
    return out;
}

// A Markdown backslash escape stands for the character after it.
std::string WithoutEscapes(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "\*" gives "*" and "\\" gives one backslash. Before a letter or at the end of the text
        // the backslash stays.
        if (text[i] == '\\' && i + 1 < text.size() && std::ispunct(static_cast<unsigned char>(text[i + 1])))
            ++i;
        out += text[i];
    }
    return out;
}

struct Paragraph {
    std::string text;          // its prose lines joined by '\n'
    // Must stay as long as `text`: CollectQuotes indexes it with byte offsets found there.
    std::vector<int> lineAt;   // the source line of each byte of `text`
};

// The last paragraph in the list is the one being filled. A blank or code line closes it by adding
// an empty one, unless it is still empty, so a quote can run over lines but not past such a line.
std::vector<Paragraph> ProseParagraphs(const std::string& markdown) {
    std::vector<Paragraph> paragraphs(1);
    bool fenced = false;
    int number = 0;
    size_t start = 0;
    while (start <= markdown.size()) {
        size_t end = markdown.find('\n', start);
        if (end == std::string::npos) end = markdown.size();
        std::string line = markdown.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool fence = line.rfind("```", 0) == 0 || line.rfind("~~~", 0) == 0;
        if (fence) fenced = !fenced;
        // `fence` is tested as well as `fenced` because the closing fence line has already
        // switched `fenced` off, yet is no prose itself.
        const bool code = fence || fenced || line.rfind("    ", 0) == 0 || line.rfind("\t", 0) == 0;
        if (code || line.find_first_not_of(" \t") == std::string::npos) {
            if (!paragraphs.back().text.empty()) paragraphs.emplace_back();
            continue;
        }
        Paragraph& p = paragraphs.back();
        if (!p.text.empty()) {
            p.text += '\n';
            // The joining newline needs an entry too, or the line numbers after it would shift by
            // one byte.
            p.lineAt.push_back(number);
        }
        // Must come before the line is appended: the blanking shortens it, and `lineAt` grows by
        // the new length.
        line = WithoutCodeSpans(line);
        p.text += line;
        p.lineAt.insert(p.lineAt.end(), line.size(), number);
    }
    return paragraphs;
}

void CollectQuotes(const Paragraph& p, std::vector<GuideQuote>& quotes) {
    size_t pos = 0;
    while (pos < p.text.size()) {
        const size_t guillemet = p.text.find(OpenQuote, pos);
        const size_t straight = p.text.find('"', pos);
        if (guillemet == std::string::npos && straight == std::string::npos) return;
        // npos is the largest size_t, so the comparison also picks the right mark when only one
        // kind is found.
        const bool isGuillemet = guillemet < straight;
        const size_t open = isGuillemet ? guillemet : straight;
        // The conditional makes a temporary string, which the const reference keeps alive to the
        // end of the loop body.
        const std::string& closing = isGuillemet ? CloseQuote : std::string("\"");
        const size_t from = open + (isGuillemet ? OpenQuote.size() : 1);
        const size_t close = p.text.find(closing, from);
        GuideQuote q;
        q.line = p.lineAt[open];
        if (close == std::string::npos) {
            quotes.push_back(q);   // left open: reported with an empty text
            return;
        }
        q.text = Folded(WithoutEscapes(p.text.substr(from, close - from)));
        // Straight quotes without Cyrillic are passed over as ordinary English quoting. The search
        // still goes on after their closing mark, so later quotes pair up correctly.
        if (isGuillemet || HasCyrillic(q.text)) quotes.push_back(q);
        pos = close + closing.size();
    }
}

// ---- C++ string literals ---------------------------------------------------

// Replaces each printf conversion and each QString::arg() place (%1, %2...)
// by the variable mark; "%%" is a percent sign.
std::string WithoutConversions(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // `j` skips flags, width, precision and length to reach the conversion letter: in "%5u" it
        // passes 5 and stops at u. `digits` measures a plain number, as in "%1". If neither form
        // fits, as in "10%, ", the percent sign is text.
        size_t j = i + 1;
        while (j < text.size() && std::strchr("-+ #0123456789.*hljztL", text[j])) ++j;
        size_t digits = i + 1;
        while (digits < text.size() && IsDigit(text[digits])) ++digits;
        // strchr also finds the terminating zero of its list, so a zero byte has to be ruled out
        // first.
        if (j < text.size() && text[j] != '\0' && std::strchr("diouxXcsfeEgGp", text[j])) {
            out += Variable;
            i = j;
        } else if (digits > i + 1) {
            out += Variable;   // a QString::arg() place: %1, %2, ...
            i = digits - 1;
        } else {
            out += '%';
        }
    }
    return out;
}

// The body of a plain string literal starting after its opening quote;
// `pos` is left after the closing quote.
std::string LiteralBody(const std::string& src, size_t& pos) {
    std::string out;
    // A newline ends the body as well, so a stray quote cannot swallow the rest of the source.
    while (pos < src.size() && src[pos] != '"' && src[pos] != '\n') {
        char c = src[pos++];
        if (c != '\\' || pos >= src.size()) {
            out += c;
            continue;
        }
        c = src[pos++];
        switch (c) {
            case 'r': case 'n': case 't': out += ' '; break;
            case '"': case '\'': case '\\': case '?': out += c; break;
            // A hex escape in C++ has no length limit, so all the hex digits after it belong to
            // it. The whole escape becomes a single mark.
            case 'x':
                while (pos < src.size() && std::isxdigit(static_cast<unsigned char>(src[pos]))) ++pos;
                out += Variable;
                break;
            default:
                while (pos < src.size() && IsDigit(src[pos])) ++pos;
                out += Variable;
        }
    }
    if (pos < src.size()) ++pos;
    return out;
}

// The body of a raw literal R"delim( ... )delim" starting after its quote.
std::string RawBody(const std::string& src, size_t& pos) {
    const size_t paren = src.find('(', pos);
    if (paren == std::string::npos) {
        pos = src.size();
        return {};
    }
    // For R"x(a)x" the closing sequence is )x" and the body is a. Backslashes in the body are left
    // as they are.
    const std::string end = ')' + src.substr(pos, paren - pos) + '"';
    const size_t close = src.find(end, paren);
    const size_t stop = close == std::string::npos ? src.size() : close;
    std::string body = src.substr(paren + 1, stop - paren - 1);
    pos = close == std::string::npos ? src.size() : close + end.size();
    return body;
}

// Keeps the quote in '"' from opening a string. A backslash skips two bytes, so '\'' does not end
// early. The result may lie past the end of the source, which the caller's loop condition allows
// for.
size_t SkipCharLiteral(const std::string& src, size_t pos) {
    while (pos < src.size() && src[pos] != '\'' && src[pos] != '\n') pos += src[pos] == '\\' ? 2 : 1;
    return pos + 1;
}

}  // namespace

std::vector<GuideQuote> GuideQuotes(const std::string& markdown) {
    std::vector<GuideQuote> quotes;
    for (const Paragraph& p : ProseParagraphs(markdown)) CollectQuotes(p, quotes);
    return quotes;
}

// Literals parted by nothing but blanks and comments join into one text, as the compiler joins
// them. Other code between them starts a new text: Log("a"); Log("b"); gives mark, a, mark, b,
// mark.
std::string ProgramTexts(const std::string& src) {
    std::string out;
    bool afterLiteral = false;   // only blanks and comments since the last literal
    size_t pos = 0;
    while (pos < src.size()) {
        const char c = src[pos];
        if (src.compare(pos, 2, "//") == 0) {
            pos = src.find('\n', pos);
            if (pos == std::string::npos) break;
            continue;
        }
        if (src.compare(pos, 2, "/*") == 0) {
            pos = src.find("*/", pos + 2);
            pos = pos == std::string::npos ? src.size() : pos + 2;
            continue;
        }
        if (c == '"') {
            // The R must be a literal prefix, alone or after u8, u, U or L, and not the last
            // letter of a longer name.
            const bool raw = pos > 0 && src[pos - 1] == 'R' && (pos < 2 || !IsWordChar(src[pos - 2]) ||
                                                              src[pos - 2] == '8' || src[pos - 2] == 'L' ||
                                                              src[pos - 2] == 'u' || src[pos - 2] == 'U');
            ++pos;
            const std::string body = raw ? RawBody(src, pos) : LiteralBody(src, pos);
            if (!afterLiteral) out += Variable;
            for (char b : WithoutConversions(body)) AppendFolded(out, b);
            afterLiteral = true;
            continue;
        }
        // After a word character the apostrophe is a digit separator, as in 60'000, and opens no
        // character literal.
        if (c == '\'' && (pos == 0 || !IsWordChar(src[pos - 1]))) {
            pos = SkipCharLiteral(src, pos + 1);
            afterLiteral = false;
            continue;
        }
        if (!IsBlank(c)) afterLiteral = false;
        ++pos;
    }
    return out + Variable;
}

namespace {

enum class Kind { Text, Digits, Blank };

struct Token {
    Kind kind;
    std::string text;
};

Kind KindOf(char c) { return IsDigit(c) ? Kind::Digits : c == ' ' ? Kind::Blank : Kind::Text; }

// A quote's part cut into runs of digits, blanks and the text between them.
std::vector<Token> Tokens(const std::string& part) {
    // "Запись 4711, позиция" becomes text, blank, digits, text, blank, text. The bytes of a
    // Cyrillic letter are neither digits nor blanks, so a letter is never split.
    std::vector<Token> tokens;
    for (char c : part) {
        if (tokens.empty() || tokens.back().kind != KindOf(c)) tokens.push_back({KindOf(c), ""});
        tokens.back().text += c;
    }
    return tokens;
}

// What a token may stand for besides its own text: digits for a value, a
// blank for the gap between two texts shown side by side (but not for a
// value between two blanks: that value would be missing from the quote).
std::vector<std::string> Alternatives(const Token& tok) {
    const std::string mark(1, Variable);
    switch (tok.kind) {
        case Kind::Digits: return {tok.text, mark};
        // "Обработано %5u зап." is stored as blank, mark, blank between the words. No choice here
        // covers all three, so the quote "Обработано зап." fails.
        case Kind::Blank: return {" ", " " + mark, mark + " ", mark};
        default: return {tok.text};
    }
}

// Tries each alternative and backs out if the rest does not fit. For the quote "a b" against a,
// blank, mark, b, the lone blank matches first but b then meets the mark, so blank plus mark is
// tried next. `pos` moves only over matched bytes and so stays within the program string.
bool MatchAt(const std::vector<Token>& tokens, size_t t, const std::string& program, size_t pos) {
    if (t == tokens.size()) return true;
    for (const std::string& text : Alternatives(tokens[t]))
        if (program.compare(pos, text.size(), text) == 0 && MatchAt(tokens, t + 1, program, pos + text.size()))
            return true;
    return false;
}

// `part` must not be empty, as its first token is read unchecked; QuoteInProgram skips empty
// parts. A match may begin in the middle of a text.
bool PartInProgram(const std::string& part, const std::string& program) {
    const std::vector<Token> tokens = Tokens(part);
    // Every match starts where the first token's text is, or at a variable mark
    // when the part begins with digits.
    for (const std::string& first : {tokens[0].text, std::string(1, Variable)}) {
        for (size_t pos = program.find(first); pos != std::string::npos; pos = program.find(first, pos + 1))
            if (MatchAt(tokens, 0, program, pos)) return true;
        // Only digits can stand for a mark at the start, so other parts need no second search.
        if (tokens[0].kind != Kind::Digits) break;
    }
    return false;
}

}  // namespace

// Each piece between ellipses is searched for on its own, in any order and any text. "Не могу
// открыть файл (…)" needs "Не могу открыть файл (" and ")" to be found. A quote with nothing but
// ellipses and blanks is refused.
bool QuoteInProgram(const std::string& quote, const std::string& program) {
    bool anyPart = false;
    size_t start = 0;
    while (start <= quote.size()) {
        size_t end = quote.find(Ellipsis, start);
        if (end == std::string::npos) end = quote.size();
        const std::string part = Folded(quote.substr(start, end - start));
        start = end + Ellipsis.size();
        if (part.empty()) continue;
        if (!PartInProgram(part, program)) return false;
        anyPart = true;
    }
    return anyPart;
}

std::string HeadingAnchor(const std::string& heading) {
    std::string anchor;
    for (size_t i = 0; i < heading.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(heading[i]);
        if (c < 0x80) {
            // ASCII punctuation is dropped but each blank gives its own hyphen, so a dash between
            // two blanks leaves two hyphens.
            if (std::isalnum(c) || c == '_' || c == '-') anchor += static_cast<char>(std::tolower(c));
            else if (c == ' ') anchor += '-';
            continue;
        }
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // Other multi-byte characters, such as guillemets and long dashes, add nothing to the
        // anchor. Lowering a letter may change its lead byte: Я, D0 AF, becomes я, D1 8F, and Ё,
        // D0 81, becomes ё, D1 91.
        if ((c == 0xD0 || c == 0xD1) && i + 1 < heading.size()) {
            // Cyrillic: А-П -> а-п, Р-Я -> р-я, Ѐ-Џ (Ё among them) -> ѐ-џ.
            unsigned char lead = c, next = static_cast<unsigned char>(heading[i + 1]);
            if (lead == 0xD0 && next >= 0x90 && next <= 0x9F) next += 0x20;
            else if (lead == 0xD0 && next >= 0xA0 && next <= 0xAF) lead = 0xD1, next -= 0x20;
            else if (lead == 0xD0 && next >= 0x80 && next <= 0x8F) lead = 0xD1, next += 0x10;
            anchor += static_cast<char>(lead);
            anchor += static_cast<char>(next);
        }
        // The loop's own increment steps over the remaining byte of the character.
        i += length - 1;
    }
    return anchor;
}
