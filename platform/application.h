// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPointer>
#include "helpwindow.h"

#include <QString>
#include <QTranslator>

#include <exception>

// The application object: its title, its help document and the message loop.
// An error that escapes an event handler is shown in an error box captioned
// with the title, and the program goes on with the next event.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    QString title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }

    // Makes Qt's own dialogs speak Finnish, when Qt's Finnish translations
    // are installed, and Finnish the default locale.
    void useFinnishTranslations();

    // The help document's file name; it is looked for beside the program and
    // in the data folder of an installed program.
    void setHelpFile(const QString &fileName) { helpFile_ = fileName; }
    QString helpFilePath() const;
    // Shows the help document at its main topic, or says why it cannot; an
    // open help window is only brought up.
    void help();
    HelpWindow *helpWindow() const { return helpWindow_; }

    // Runs an event handler; an error that escapes it is shown in the error
    // box, and the program goes on with the next event. False after an error.
    template <typename Handler>
    static bool run(Handler &&handler)
    {
        try {
            handler();
            return true;
        } catch (const std::exception &error) {
            instance()->showError(QString::fromLocal8Bit(error.what()));
            return false;
        }
    }

    bool notify(QObject *receiver, QEvent *event) override;

    static Application *instance() { return static_cast<Application *>(QCoreApplication::instance()); }

private:
    void showError(const QString &message);

    QString title_;
    QString helpFile_;
    QTranslator qtTranslator_;
    QPointer<HelpWindow> helpWindow_;
};
