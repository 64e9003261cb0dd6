/*
 * Converts text both ways through UTF-8, leaving the Windows-1251 mapping to the textio functions.
 * The message and filter helpers start from ToQt; the dropping conversion is built on repeated
 * FromQt calls.
 */
#include "backends/qt/qt_text.h"

#include <QStringList>

#include "textio/cp1251.h"

namespace tkqt {

QString ToQt(std::string_view cp1251) {
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool FromQt(const QString& text, std::string& out) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1251(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), out);
}

std::string FromQtDropping(const QString& text) {
    std::string out;
    if (FromQt(text, out)) return out;
    // Slow path, only for text that holds a character to drop: convert one
    // code point at a time (a surrogate pair is one code point).
    out.clear();
    std::string one;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) len = 2;
        if (text[i].isSurrogate() && len == 1) continue;  // a lone half is no character
        // A failed FromQt leaves `one` unspecified, so it is appended only on success.
        if (FromQt(text.mid(i, len), one)) out += one;
        i += len - 1;
    }
    return out;
}

QString MessageToQt(std::string_view cp1251) {
    QString text = ToQt(cp1251);
    // The pair must go first: replacing lone carriage returns first would turn each "\r\n" into
    // two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString FilterToQt(std::string_view filter) {
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString& description = parts[i];
        // A last description without a pattern serves as its own: "*.txt" gives "*.txt (*.txt)".
        QString patterns = i + 1 < parts.size() ? parts[i + 1] : description;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A trailing '|' leaves an empty last part, which would otherwise become a filter with no
        // pattern.
        if (patterns.trimmed().isEmpty()) continue;
        filters << description + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace tkqt
