// Quorvit: an engineering calculator for electronics. One window with fourteen
// tabs; `quorvit --script FILE` replays a script against the real windows.

#include <QApplication>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/language_setting.h"
#include "app/main_sheet.h"
#include "app/qt_page_host.h"
#include "app/script_runner.h"
#include "ui/automation.h"
#include "ui/resources.h"
#include "ui/style_pixmaps.h"
#include "ui/translation.h"

int main(int argc, char** argv) {
    // A file-size limit must fail the write (EFBIG) that passes it, so the
    // sweep file reports it and cleans up and the session still saves its
    // state, rather than killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Varnex");
    QApplication::setApplicationName("Quorvit");
    QApplication::setWindowIcon(qv::ui::windowIcon());
    qv::ui::primeStylePixmaps();
    // Qt sets the user's locale; number texts must not follow it.
    std::setlocale(LC_NUMERIC, "C");

    QString scriptPath;
    std::optional<qv::Language> language;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--script" && i + 1 < args.size()) {
            scriptPath = args[++i];
        } else if (args[i] == "--lang" && i + 1 < args.size() && qv::languageOfCode(args[i + 1].toStdString())) {
            language = qv::languageOfCode(args[++i].toStdString());
        } else {
            std::fputs("usage: quorvit [--script FILE] [--lang ru|en]\n", stderr);
            return 2;
        }
    }
    qv::ui::installLanguage(qv::app::chooseStartLanguage(language));

    std::unique_ptr<qv::app::ScriptRunner> runner;
    if (!scriptPath.isEmpty()) {
        auto lines = qv::app::ScriptRunner::readScript(scriptPath);
        if (!lines) {
            std::fprintf(stderr, "quorvit: cannot read script %s\n", scriptPath.toLocal8Bit().constData());
            return 2;
        }
        runner = std::make_unique<qv::app::ScriptRunner>(std::move(*lines));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    qv::app::QtHostFactory hosts(runner.get());
    int result = 0;
    {
        qv::app::MainSheet sheet(hosts);
        sheet.show();
        if (runner) {
            runner->setSheet(&sheet);
            runner->start();
        }
        result = QApplication::exec();
    }
    return runner ? runner->exitCode() : result;
}
