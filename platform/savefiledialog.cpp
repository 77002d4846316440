// SPDX-License-Identifier: GPL-3.0-or-later

#include "savefiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QStandardPaths>

namespace {

// The kinds of files in the dialog's list, in Finnish.
class FinnishFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Kansio");
        if (info.suffix().isEmpty())
            return QStringLiteral("Tiedosto");
        // The suffix is what follows the last dot: "tulos.pdf" gives "PDF-tiedosto" and "a.tar.gz"
        // gives "GZ-tiedosto".
        return QStringLiteral("%1-tiedosto").arg(info.suffix().toUpper());
    }
};

QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that has not been created, so its existence is
    // checked as well as its name.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

QString askFileToSave(QWidget *parent, const QString &title, const QString &fileName, const QString &filter)
{
    QFileDialog dialog(parent, title, startFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    FinnishFileTypes types;
    // The dialog does not take ownership of the provider, so it has to live here until exec
    // returns.
    dialog.setIconProvider(&types);
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
