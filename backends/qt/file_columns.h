#pragma once
// The size and date columns of the file dialog in Russian whatever the
// system's locale: Qt's file model writes them in the system's locale
// ("80 bytes", "31 Dec 2026" under the C locale), and its Russian size text
// gets the plural wrong ("80 байты").

#include <QIdentityProxyModel>
#include <QString>

namespace tkqt {

// A file size as the dialog shows it: "1 байт", "3 байта", "80 байт",
// "1,5 КБ", "56 КБ", "2,3 МБ", "4,7 ГБ".
QString RussianFileSize(qint64 bytes);

// Over the dialog's file model: the size and modification date columns of
// the files in Russian; everything else (the names, the types, which Qt
// writes in the default locale, the sorting) as the model gives it.
class RussianFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace tkqt
