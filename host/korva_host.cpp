// A small ERP host: loads libresultado_vendas.so, connects to the database,
// writes the session rows, hands the connection over with DBSync, opens the
// report window and releases the module with LibExit. The module sees what a
// foreign host gives it: a PGconn* and the three C exports; the host opens
// and prepares that connection with the project's data layer.

#include "data/connection.h"
#include "host/command_line.h"
#include "host/connection_watch.h"
#include "host/host_options.h"
#include "host/session_rows.h"
#include "numbers/home_locale.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QTimer>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <exception>

namespace {

using DBSyncFn = void (*)(std::uintptr_t, void*, std::uintptr_t);
using ShowFn = void (*)(std::uintptr_t, unsigned char);
using ExitFn = void (*)();

int fail(const QString& message)
{
    std::fprintf(stderr, "korva_host: %s\n", message.simplified().toLocal8Bit().constData());
    return 1;
}

QWidget* reportWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_RDemonstrativoResultadoVendaFaturamento") && w->isVisible())
            return w;
    return nullptr;
}

// Takes the picture once the window is up, then closes it.
void scheduleScreenshot(const QString& path)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        QWidget* w = reportWindow();
        if (!w)
            return;
        timer->stop();
        if (!w->grab().save(path))
            std::fprintf(stderr, "korva_host: não foi possível gravar %s\n", path.toLocal8Bit().constData());
        w->close();
    });
    timer->start(200);
}

// The loaded module, closed on every way out.
struct Library {
    void* handle;
    ~Library() { dlclose(handle); }
    template <class Fn> Fn symbol(const char* name) const { return reinterpret_cast<Fn>(dlsym(handle, name)); }
};

bool haveDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    HostOptions options;
    if (QString error; !parseHostOptions(arguments, options, error)) {
        fail(error);
        return 2;
    }
    if (options.help || options.version) {
        const QString text = options.help ? hostUsage() : versionText(QStringLiteral("korva_host")) + QLatin1Char('\n');
        std::printf("%s", text.toLocal8Bit().constData());
        return 0;
    }
    if (!haveDisplay())
        return fail(
            QStringLiteral("não há tela (DISPLAY); para desenhar a janela sem tela use QT_QPA_PLATFORM=offscreen"));

    korva::Connection conn;
    try {
        conn = korva::Connection::open(options.conninfo);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    QApplication app(argc, argv);
    korva::useHomeLocaleWithoutRegionalSetting();

    void* handle = dlopen(options.library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return fail(
            QStringLiteral("não foi possível carregar a biblioteca: %1").arg(QString::fromLocal8Bit(dlerror())));
    const Library library{handle};
    const auto dbSync = library.symbol<DBSyncFn>("DBSync");
    const auto show = library.symbol<ShowFn>("Ex_F_RDemonstrativoResultadoVendaFaturamento");
    const auto libExit = library.symbol<ExitFn>("LibExit");
    if (!dbSync || !show || !libExit)
        return fail(
            QStringLiteral("a biblioteca %1 não exporta DBSync, Ex_F_RDemonstrativoResultadoVendaFaturamento e LibExit")
                .arg(options.library));
    try {
        prepareHostSession(conn.get(), options);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }

    dbSync(0, conn.get(), 0);
    // When the connection breaks the host makes it again and hands it over anew.
    const ConnectionWatch watch(conn.get(), [&] {
        try {
            prepareHostSession(conn.get(), options);
            dbSync(0, conn.get(), 0);
        } catch (const std::exception& e) {
            fail(QString::fromUtf8(e.what()));
        }
    });
    if (!options.screenshot.isEmpty())
        scheduleScreenshot(options.screenshot);
    show(0, options.modal ? 1 : 0);
    if (!options.modal) {
        // A modeless window returns at once: keep the host running until it closes.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [] {
            if (!reportWindow())
                QApplication::quit();
        });
        poll.start(200);
        app.exec();
    }
    libExit();
    return 0;
}
