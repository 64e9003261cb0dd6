/*
 * Replaces the size and date texts of a file model with Russian ones and passes other requests
 * through. RussianFileColumns::data steps in only for the display role of those two columns; file
 * sizes go through RussianFileSize, which leaves counts below 1024 to Bytes.
 */
#include "backends/qt/file_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace tkqt {

namespace {

// The columns of Qt's file model.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

const QLocale& Russian() {
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian;
}

// "байт" after 1, 5..20, 21, 25..; "байта" after 2..4, 22..24, not 12..14.
QString Bytes(qint64 count) {
    // For 22 both tests hold, giving "22 байта"; for 12 the last digit is also 2, but the last two
    // digits exclude it, giving "12 байт".
    const qint64 last = count % 10, lastTwo = count % 100;
    const bool few = last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
    return Russian().toString(count) + (few ? QStringLiteral(" байта") : QStringLiteral(" байт"));
}

}  // namespace

QString RussianFileSize(qint64 bytes) {
    if (bytes < 1024) return Bytes(bytes);
    static const QString units[] = {QStringLiteral("КБ"), QStringLiteral("МБ"), QStringLiteral("ГБ"),
                                    QStringLiteral("ТБ")};
    double value = static_cast<double>(bytes) / 1024;
    size_t unit = 0;
    // 1536 bytes enter as 1.5 and stay in КБ. The bound on unit keeps the index inside the array,
    // so 2048 ТБ is still written in ТБ.
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    // One decimal below ten, as "1,5 КБ"; whole numbers above.
    return Russian().toString(value, 'f', value < 10 ? 1 : 0) + QLatin1Char(' ') + units[unit];
}

QVariant RussianFileColumns::data(const QModelIndex& index, int role) const {
    // The cast gives null when the source is not a file system model, and the base class then
    // answers.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || !files || (column != SizeColumn && column != DateColumn))
        return QIdentityProxyModel::data(index, role);
    // The file model understands only its own indexes, so the proxy's index is mapped before the
    // file is looked up.
    const QModelIndex source = mapToSource(index);
    if (column == SizeColumn)
        return files->isDir(source) ? QIdentityProxyModel::data(index, role) : QVariant(RussianFileSize(files->size(source)));
    return Russian().toString(files->lastModified(source), QLocale::ShortFormat);
}

}  // namespace tkqt
