#include "textio/cp1251.h"

#include <cstdint>

// ---- The upper half of Windows-1251 ------------------------------------------------
// Unicode code points of the bytes 0x80-0xFF; 0 marks the one unassigned byte (0x98).
static constexpr uint16_t upperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// The UTF-8 form of a code point below 0x10000: its length and bytes.
struct Utf8Form {
    unsigned char length;
    char bytes[3];
};

static constexpr Utf8Form Utf8Of(uint32_t cp) {
    if (cp < 0x80) return {1, {static_cast<char>(cp), 0, 0}};
    if (cp < 0x800)
        return {2, {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}};
    return {3, {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                static_cast<char>(0x80 | (cp & 0x3F))}};
}

// The UTF-8 form of every byte, worked out once: the converter copies bytes
// instead of encoding each character of every line it is given.
struct Utf8Table {
    Utf8Form forms[256];
    constexpr Utf8Table() : forms{} {
        for (unsigned b = 0; b < 256; ++b) {
            const uint32_t cp = b < 0x80 ? b : upperHalf[b - 0x80];
            forms[b] = Utf8Of(cp ? cp : 0xFFFD);
        }
        forms[0] = Utf8Of(0);
    }
};
static constexpr Utf8Table utf8Table;

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out(text.size() * 3, '\0');
    char* end = out.data();
    for (unsigned char c : text) {
        const Utf8Form& form = utf8Table.forms[c];
        end[0] = form.bytes[0];
        end[1] = form.bytes[1];
        end[2] = form.bytes[2];
        end += form.length;
    }
    out.resize(static_cast<size_t>(end - out.data()));
    return out;
}

// Decodes one UTF-8 sequence at `text[i]`, advancing `i`. False for a
// malformed, overlong or surrogate sequence.
static bool DecodeUtf8(std::string_view text, size_t& i, uint32_t& cp) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    unsigned extra;
    uint32_t minimum;
    if (lead < 0x80) { cp = lead; extra = 0; minimum = 0; }
    else if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; minimum = 0x10000; }
    else return false;
    if (text.size() - i - 1 < extra) return false;
    for (unsigned k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
    return true;
}

// The Windows-1251 byte of a code point from 0x80 up; 0 when there is none.
static unsigned char EncodeUpper(uint32_t cp) {
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    for (unsigned k = 0; k < 64; ++k)
        if (upperHalf[k] == cp) return static_cast<unsigned char>(0x80 + k);
    return 0;
}

bool Utf8ToCp1251(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        uint32_t cp;
        if (!DecodeUtf8(text, i, cp)) return false;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        const unsigned char byte = EncodeUpper(cp);
        if (byte == 0) return false;
        out += static_cast<char>(byte);
    }
    return true;
}
