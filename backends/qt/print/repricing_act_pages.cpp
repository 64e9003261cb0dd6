#include "backends/qt/print/repricing_act_pages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <vector>

#include "backends/qt/print/page_units.h"
#include "textio/cp1251.h"

namespace tkprint {

namespace {

// Page and table geometry of the act, in millimetres.
struct ActLayout {
    static constexpr double Left = 20.0, Right = 10.0, Top = 15.0, Bottom = 15.0;
    static constexpr double Width = PageWidthMm - Left - Right;
    static constexpr double RowHeight = 5.5, HeaderHeight = 10.0;
    static constexpr double LineStep = 3.6;  // each further line of a name
    static constexpr double FooterTop = PageHeightMm - Bottom;
    static constexpr double SignaturesHeight = 62.0;
};

struct Column {
    double width;
    const char* title;  // UTF-8
    Qt::Alignment align;
};
constexpr Column Columns[] = {
    {10, "№", Qt::AlignRight}, {18, "Код", Qt::AlignRight}, {72, "Наименование", Qt::AlignLeft},
    {25, "Старая цена", Qt::AlignRight}, {25, "Новая цена", Qt::AlignRight},
    {30, "Разница", Qt::AlignRight},
};
constexpr double ColumnsWidth() {
    double sum = 0;
    for (const Column& c : Columns) sum += c.width;
    return sum;
}
static_assert(ColumnsWidth() == ActLayout::Width, "the table spans the text width");
constexpr size_t NameIndex = 2;
constexpr double RowPoints = 8.5;

// The file's name and its modification time as the act states them.
QString FileLine(const char* label, const char* path) {
    const QString name = FromCp1251(path);
    const QFileInfo info(QString::fromStdString(Cp1251ToUtf8(path)));
    const QString when = info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    return QStringLiteral("%1 %2, от %3").arg(QString::fromUtf8(label), name, when);
}

// The act is walked twice by the same steps: first without drawing, which
// measures each row once and counts the sheets, so that each sheet can say
// "Лист N из M"; then drawn, the rows as tall as measured.
class ActPainter {
public:
    ActPainter(QPagedPaintDevice& device, QPainter& painter, const tk::RepricingSource& act)
        : device(device), painter(painter), act(act) {}

    void Paint() {
        rowHeights.reserve(act.RowCount());
        painter.save();  // the walk sets fonts and pens: the drawing starts from the painter as given
        Walk();
        painter.restore();
        pages = page;
        drawing = true;
        page = 1;
        Walk();
    }

private:
    void Walk() {
        Heading();
        TableHeader();
        tk::ActRow row;
        for (uint32_t i = 0; i < act.RowCount(); ++i) {
            act.Row(i, row);
            if (!drawing) rowHeights.push_back(RowHeight(FromCp1251(row.name)));
            if (y + rowHeights[i] > ActLayout::FooterTop - 6) NextPage(true);
            const QString number = QString::number(i + 1);
            const QString cells[] = {number,
                                     FromCp1251(row.code),
                                     FromCp1251(row.name),
                                     FromCp1251(row.oldPrice),
                                     FromCp1251(row.newPrice),
                                     FromCp1251(row.difference)};
            Cells(cells, rowHeights[i]);
        }
        Totals();
        if (y + ActLayout::SignaturesHeight > ActLayout::FooterTop) NextPage(false);
        Signatures();
        Footer();
    }

    void Heading() {
        if (drawing) Title();
        painter.setFont(PageFont(10));
        y = ActLayout::Top + 19;
        TextLine(QStringLiteral("Организация: ____________________________________________________"));
        TextLine(QStringLiteral("Основание: изменение цен в базе товаров"));
        WholeTextLine(FileLine("Прежний файл:", act.EarlierPath()));
        WholeTextLine(FileLine("Новый файл:", act.LaterPath()));
        y += 3;
    }

    void Title() {
        painter.setPen(Qt::black);
        painter.setFont(PageFont(16, true));
        painter.drawText(MmRect(ActLayout::Left, ActLayout::Top, ActLayout::Width, 9),
                         Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Акт переоценки"));
        painter.setFont(PageFont(10));
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        painter.drawText(MmRect(ActLayout::Left, ActLayout::Top + 9, ActLayout::Width, 6),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("№ ________ от %1").arg(today));
    }

    void TextLine(const QString& text) {
        if (drawing)
            DrawElided(painter, MmRect(ActLayout::Left, y, ActLayout::Width, 6),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
        y += 6;
    }

    // A line that names a file: never cut, since the file and its date are
    // what the act stands on (a version in the history has a long path). Too
    // wide for one line, it wraps to further ones and the heading grows.
    void WholeTextLine(const QString& text) {
        const int lines = WrappedLineCount(painter, Mm(ActLayout::Width), text);
        if (lines == 1) {
            TextLine(text);
            return;
        }
        const QFontMetricsF metrics(painter.font(), painter.device());
        const double spacing = metrics.lineSpacing() * 25.4 / Dpi;  // in millimetres
        // The first line where a one-line text sits centred in its 6 mm.
        const double top = (6 - metrics.height() * 25.4 / Dpi) / 2;
        if (drawing)
            DrawWrapped(painter, MmRect(ActLayout::Left, y + top, ActLayout::Width, lines * spacing + 1), text);
        y += 6 + (lines - 1) * spacing;
    }

    void TableHeader() {
        QString titles[std::size(Columns)];
        for (size_t c = 0; c < std::size(Columns); ++c) titles[c] = QString::fromUtf8(Columns[c].title);
        Cells(titles, ActLayout::HeaderHeight, true);
    }

    // A row is as tall as its name needs: the act names every product in
    // full, wrapped to further lines (a name without blanks anywhere).
    double RowHeight(const QString& name) {
        painter.setFont(PageFont(RowPoints));
        const int lines = WrappedLineCount(painter, Mm(NameColumn().width - 2), name);
        return ActLayout::RowHeight + std::max(0, lines - 1) * ActLayout::LineStep;
    }
    static const Column& NameColumn() { return Columns[NameIndex]; }

    // One table row `height` tall; the header row is bold and centred.
    void Cells(const QString* texts, double height, bool header = false, bool bold = false) {
        if (drawing) DrawCells(texts, height, header, bold);
        y += height;
    }

    void DrawCells(const QString* texts, double height, bool header, bool bold) {
        painter.setFont(PageFont(header ? 9 : RowPoints, header || bold));
        painter.setPen(QPen(Qt::black, Mm(header ? 0.3 : 0.15)));
        painter.setBrush(header ? QColor(235, 235, 235) : QColor(Qt::transparent));
        double x = ActLayout::Left;
        for (size_t c = 0; c < std::size(Columns); ++c) {
            const QRectF cell = MmRect(x, y, Columns[c].width, height);
            painter.drawRect(cell);
            const QRectF text = cell.adjusted(Mm(1), 0, -Mm(1), 0);
            const int flags = (header ? Qt::AlignHCenter | Qt::TextWordWrap : int(Columns[c].align)) |
                              Qt::AlignVCenter;
            if (header)
                painter.drawText(text, flags, texts[c]);
            else if (c == NameIndex && height > ActLayout::RowHeight)
                DrawWrapped(painter, text.adjusted(0, Mm(0.9), 0, 0), texts[c]);
            else
                DrawElided(painter, text, flags, texts[c]);
            x += Columns[c].width;
        }
    }

    void Totals() {
        char oldSum[tk::TotalTextSize], newSum[tk::TotalTextSize], difference[tk::TotalTextSize];
        act.Totals(oldSum, newSum, difference);
        if (y + ActLayout::RowHeight > ActLayout::FooterTop - 6) NextPage(true);
        const QString cells[] = {QString(), QString(),
                                 QStringLiteral("Итого позиций: %1").arg(act.RowCount()),
                                 FromCp1251(oldSum), FromCp1251(newSum), FromCp1251(difference)};
        Cells(cells, RowHeight(cells[NameIndex]), false, true);
        y += 4;
    }

    void Signatures() {
        painter.setFont(PageFont(10));
        TextLine(QStringLiteral("Новые цены вводятся с %1.")
                     .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
        y += 4;
        const char* roles[] = {"Переоценку произвели:", "Материально ответственное лицо:",
                               "Руководитель:"};
        for (const char* role : roles) {
            painter.setFont(PageFont(10));
            TextLine(QString::fromUtf8(role));
            y += 3;
            painter.setPen(QPen(Qt::black, Mm(0.15)));
            SignatureLine(ActLayout::Left, 45, QStringLiteral("должность"));
            SignatureLine(ActLayout::Left + 55, 40, QStringLiteral("подпись"));
            SignatureLine(ActLayout::Left + 105, 70, QStringLiteral("расшифровка подписи"));
            y += 9;
        }
    }

    void SignatureLine(double x, double width, const QString& caption) {
        if (!drawing) return;
        painter.drawLine(QPointF(Mm(x), Mm(y)), QPointF(Mm(x + width), Mm(y)));
        painter.setFont(PageFont(7));
        painter.drawText(MmRect(x, y + 0.5, width, 4), Qt::AlignHCenter | Qt::AlignTop, caption);
    }

    void Footer() {
        if (!drawing) return;
        painter.setFont(PageFont(8));
        painter.setPen(Qt::black);
        painter.drawText(MmRect(ActLayout::Left, ActLayout::FooterTop + 2, ActLayout::Width, 5),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Лист %1 из %2").arg(page).arg(pages));
    }

    void NextPage(bool withHeader) {
        Footer();
        if (drawing) device.newPage();
        ++page;
        y = ActLayout::Top;
        if (withHeader) TableHeader();
    }

    QPagedPaintDevice& device;
    QPainter& painter;
    const tk::RepricingSource& act;
    bool drawing = false;
    std::vector<double> rowHeights;  // measured while not drawing
    int pages = 0;                   // counted while not drawing
    double y = 0;
    int page = 1;
};

}  // namespace

void PaintRepricingAct(QPagedPaintDevice& device, QPainter& painter, const tk::RepricingSource& act) {
    ActPainter(device, painter, act).Paint();
}

}  // namespace tkprint
