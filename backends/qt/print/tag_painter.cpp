/*
 * Draws price tags, and the cut marks round their grid, through one QPainter as a tag template
 * directs. Draw turns each template box, given relative to the tag's corner, into a page rectangle
 * and passes it to the method for that part of the tag. Text goes through the shared font cache:
 * FittingPoints tries sizes there, and the drawing methods keep references to its entries. The
 * width of "руб." and the date's font and width are measured on first use and then reused, so the
 * template must stay the same while one painter object is in use.
 */
#include "backends/qt/print/tag_painter.h"

#include <QDate>
#include <QStringList>
#include <QTextLayout>
#include <cmath>
#include <cstring>

#include "backends/qt/print/page_units.h"
#include "backends/qt/print/price_text.h"

namespace tkprint {

namespace {

QRectF BoxAt(double x, double y, const tk::TagBox& box) {
    return MmRect(x + box.x, y + box.y, box.width, box.height);
}

// The stored barcode without its leading zeros: a short in-store code
// prints as its own digits.
QString ShortCode(const char* barcode) {
    // "0000123" gives "123". A code of zeros alone would give an empty string; DrawBarcode returns
    // before calling this for such a code.
    return FromCp1251(barcode + std::strspn(barcode, "0"));
}

const QString Rubles = QStringLiteral("руб.");
const QString Kopecks = QStringLiteral("коп.");
// Between the price and "руб.".
constexpr double CurrencyGapMm = 0.8;

}  // namespace

// The date is read once here, so a run that passes midnight still prints one date on its tags.
TagPainter::TagPainter(QPainter& painter, const tk::TagTemplate& layout)
    : painter(painter),
      layout(layout),
      date(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))) {}

// Sizes are rounded to tenths before the lookup, so 10.5 bold has the key -105 and 10.5 regular
// 105. The returned reference stays good while more sizes are added, because std::map doesn't move
// its elements; dateFont and the references held across further calls depend on that. The metrics
// are taken for the painter's device, so that widths match what is drawn.
const TagPainter::Sized& TagPainter::Font(double points, bool bold) {
    const int tenths = int(std::lround(points * 10));
    const int key = bold ? -tenths : tenths;
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    const QFont font = PageFont(tenths / 10.0, bold);
    return fonts.emplace(key, Sized{font, QFontMetricsF(font, painter.device())}).first->second;
}

double TagPainter::FittingPoints(const QString& text, double most, bool bold, double width,
                                 double height) {
    const Sized& full = Font(most, bold);
    const double wide = full.metrics.horizontalAdvance(text);
    // Scales by the tighter of the two limits and never upwards. With most = 20, a text 130 wide
    // and a width of 100, the size is 15.38, cut to 15.3 by the next line. Empty text has no width
    // and is limited by the height alone.
    double points = most * std::min({1.0, wide > 0 ? width / wide : 1.0, height / full.metrics.height()});
    points = std::floor(points * 10) / 10;
    // The advance is not quite proportional to the size: step down until it fits.
    while (points > 0.5 && Font(points, bold).metrics.horizontalAdvance(text) > width) points -= 0.1;
    // Half a point is the floor, returned even when the text is still too wide at that size.
    return std::max(points, 0.5);
}

void TagPainter::DrawRightAligned(const Sized& font, double right, double baseline,
                                  const QString& text, double width) {
    painter.setFont(font.font);
    // A negative width, the default, means the advance isn't known and is measured here.
    painter.drawText(QPointF(right - (width < 0 ? font.metrics.horizontalAdvance(text) : width), baseline), text);
}

double TagPainter::RublesWidth() {
    if (rublesWidth < 0) rublesWidth = Font(layout.currencyPoints, false).metrics.horizontalAdvance(Rubles);
    return rublesWidth;
}

void TagPainter::DrawName(const QRectF& box, const QString& name) {
    const Sized& font = Font(layout.namePoints, true);
    QStringList lines;
    if (font.metrics.horizontalAdvance(name) <= box.width()) {
        lines.append(name);
    } else {
        QTextLayout text(name, font.font, painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        text.setTextOption(option);
        text.beginLayout();
        // The start of the last line laid out, kept so that the ellipsis can be worked out over
        // all the text from there on, not just over what fitted.
        int lastStart = 0;
        for (int i = 0; i < layout.nameLines; ++i) {
            QTextLine line = text.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(box.width());
            lastStart = line.textStart();
            lines.append(name.mid(line.textStart(), line.textLength()).trimmed());
        }
        // Asking for one line beyond the template's limit shows whether any text is left over. It
        // has to happen before endLayout.
        const bool more = text.createLine().isValid();
        text.endLayout();
        if (more)
            lines.last() = font.metrics.elidedText(name.mid(lastStart).trimmed(), Qt::ElideRight,
                                                   box.width());
    }
    const double spacing = font.metrics.lineSpacing();
    // Centres the block of lines vertically: two lines of 3 in a box 10 high start 2 below its
    // top.
    const double top = box.top() + (box.height() - lines.size() * spacing) / 2;
    painter.setFont(font.font);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(box.left(), top + i * spacing + font.metrics.ascent()), lines[i]);
}

void TagPainter::DrawPrice(const QRectF& box, const QString& plain) {
    const PriceText price = RussianPrice(plain);
    const Sized& currency = Font(layout.currencyPoints, false);
    // The currency's width is set aside first, so the numbers end at the same place whether the
    // price takes one line or two.
    const double numberRight = box.right() - RublesWidth() - Mm(CurrencyGapMm);
    const double numberWidth = numberRight - box.left();
    const auto baselineIn = [](double top, double height, const Sized& font) {
        // Centres the font's ascent and descent in the band. With a height of 20, an ascent of 12
        // and a descent of 4 the baseline is 14 down, and the type runs from 2 to 18.
        return top + (height + font.metrics.ascent() - font.metrics.descent()) / 2;
    };
    const QString line = price.OneLine();
    const double points = FittingPoints(line, layout.pricePoints, true, numberWidth, box.height());
    // Text that isn't a number has no rubles and kopecks to split, so it stays on one line however
    // small it gets.
    if (points >= layout.priceMinPoints || !price.number) {
        const Sized& font = Font(points, true);
        const double baseline = baselineIn(box.top(), box.height(), font);
        DrawRightAligned(font, numberRight, baseline, line);
        DrawRightAligned(currency, box.right(), baseline, Rubles, RublesWidth());
        return;
    }
    // Too wide for a legible size on one line: the rubles on the first,
    // the kopecks on the second.
    const double half = box.height() / 2;
    // The size is fitted to the rubles within half the height, and the kopecks reuse it so that
    // both lines match.
    const Sized& rubles =
        Font(FittingPoints(price.rubles, layout.pricePoints, true, numberWidth, half), true);
    const double first = baselineIn(box.top(), half, rubles);
    DrawRightAligned(rubles, numberRight, first, price.rubles);
    DrawRightAligned(currency, box.right(), first, Rubles, RublesWidth());
    const double second = baselineIn(box.top() + half, half, rubles);
    DrawRightAligned(rubles, numberRight, second, price.kopecks);
    DrawRightAligned(currency, box.right(), second, Kopecks);
}

void TagPainter::DrawInfo(const QRectF& box, const QString& text, bool top) {
    const Sized& font =
        Font(FittingPoints(text, layout.infoPoints, false, box.width(), box.height()), false);
    // The font's ascent or descent is what keeps the line inside the box edge it is set against.
    const double baseline = top ? box.top() + font.metrics.ascent() : box.bottom() - font.metrics.descent();
    DrawRightAligned(font, box.right(), baseline, text);
}

// The same date on every tag: its size and width found once.
void TagPainter::DrawDate(const QRectF& box) {
    if (!dateFont) {
        // Fitted to the first tag's box. Later tags differ only in position, so the size and width
        // hold for them too.
        dateFont = &Font(FittingPoints(date, layout.infoPoints, false, box.width(), box.height()), false);
        dateWidth = dateFont->metrics.horizontalAdvance(date);
    }
    DrawRightAligned(*dateFont, box.right(), box.bottom() - dateFont->metrics.descent(), date, dateWidth);
}

void TagPainter::DrawBarcode(const QRectF& box, const char* barcode) {
    // A barcode of zeros is a record without one: the tag shows none.
    if (barcode[std::strspn(barcode, "0")] == '\0' || symbols.Draw(painter, box, barcode)) return;
    // Reached only when the symbol wasn't drawn: the digits are then printed as text, centred in
    // the box.
    const QString digits = ShortCode(barcode);
    const Sized& font =
        Font(FittingPoints(digits, layout.infoPoints + 1, false, box.width(), box.height()), false);
    painter.setFont(font.font);
    const double width = font.metrics.horizontalAdvance(digits);
    painter.drawText(QPointF(box.left() + (box.width() - width) / 2,
                             box.top() + (box.height() + font.metrics.ascent() - font.metrics.descent()) / 2),
                     digits);
}

void TagPainter::Draw(double x, double y, const tk::PriceTag& tag) {
    if (layout.frame) {
        painter.setPen(QPen(Qt::gray, Mm(0.1)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(MmRect(x, y, layout.tagWidth, layout.tagHeight));
    }
    // Text takes the pen's colour, so the frame's gray must be replaced before the name is drawn.
    painter.setPen(Qt::black);
    DrawName(BoxAt(x, y, layout.nameBox), FromCp1251(tag.name));
    // A ruleY of zero or less means no rule; otherwise the line runs across the width of the name
    // box.
    if (layout.ruleY > 0) {
        painter.setPen(QPen(Qt::black, Mm(0.2)));
        painter.drawLine(QPointF(Mm(x + layout.nameBox.x), Mm(y + layout.ruleY)),
                         QPointF(Mm(x + layout.nameBox.x + layout.nameBox.width), Mm(y + layout.ruleY)));
        painter.setPen(Qt::black);
    }
    DrawPrice(BoxAt(x, y, layout.price), FromCp1251(tag.price));
    DrawBarcode(BoxAt(x, y, layout.barcode), tag.barcode);
    if (layout.code.Shown())
        DrawInfo(BoxAt(x, y, layout.code), QStringLiteral("Код %1").arg(FromCp1251(tag.code)), true);
    if (layout.date.Shown()) DrawDate(BoxAt(x, y, layout.date));
}

void TagPainter::DrawCutMarks() {
    if (!layout.cutMarks) return;
    constexpr double Gap = 1.5, Length = 5.0;  // outside the grid
    const tk::TagTemplate& t = layout;
    painter.setPen(QPen(Qt::black, Mm(0.2)));
    const double right = t.left + t.columns * t.tagWidth;
    const double bottom = t.top + t.rows * t.tagHeight;
    // Runs to the column count inclusive, since three columns have four edges. With the grid's top
    // at 10 mm, the upper marks run from 3.5 to 8.5 mm, leaving the gap clear of the tags. The pen
    // set here needn't be restored, because Draw sets its own.
    for (int c = 0; c <= t.columns; ++c) {
        const double x = Mm(t.left + c * t.tagWidth);
        painter.drawLine(QPointF(x, Mm(t.top - Gap - Length)), QPointF(x, Mm(t.top - Gap)));
        painter.drawLine(QPointF(x, Mm(bottom + Gap)), QPointF(x, Mm(bottom + Gap + Length)));
    }
    for (int r = 0; r <= t.rows; ++r) {
        const double y = Mm(t.top + r * t.tagHeight);
        painter.drawLine(QPointF(Mm(t.left - Gap - Length), y), QPointF(Mm(t.left - Gap), y));
        painter.drawLine(QPointF(Mm(right + Gap), y), QPointF(Mm(right + Gap + Length), y));
    }
}

}  // namespace tkprint
