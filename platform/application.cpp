// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "helpwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>


Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

Application::~Application()
{
    delete helpWindow_;
}

// The interface is Finnish whatever the system's language, Qt's own dialogs
// included: their words, and the dates and file types they show.
void Application::useFinnishTranslations()
{
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtTranslator_.load(QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        installTranslator(&qtTranslator_);
}

QString Application::helpFilePath() const
{
    const QDir programDir(applicationDirPath());
    const QString besideProgram = programDir.filePath(helpFile_);
    const QString installed = programDir.filePath(QStringLiteral("../share/silmuri/") + helpFile_);
    for (const QString &path : {besideProgram, installed}) {
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return besideProgram;
}

// A help window already open is brought up where the reader is.
void Application::help()
{
    if (!helpWindow_)
        helpWindow_ = new HelpWindow;
    if (helpWindow_->isVisible())
        helpWindow_->bringUp();
    else
        helpWindow_->showDocument(helpFilePath());
}

// The last resort for an error from Qt's own event handling; the game's
// handlers are run through run(), so their errors never unwind through Qt.
bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

// The box ends the message with a full stop, as a sentence.
void Application::showError(const QString &message)
{
    const bool sentence = message.endsWith(QLatin1Char('.'));
    QMessageBox::critical(activeWindow(), title_, sentence ? message : message + QLatin1Char('.'));
}
