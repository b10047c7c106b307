// A small ERP host: loads libresultado_vendas.so, connects to the database,
// writes the session rows, hands the connection over with DBSync, opens the
// report window and releases the module with LibExit.

#include "host/host_options.h"
#include "host/session_rows.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QTimer>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

namespace {

using DBSyncFn = void (*)(std::uintptr_t, void*, std::uintptr_t);
using ShowFn = void (*)(std::uintptr_t, unsigned char);
using ExitFn = void (*)();

int fail(const QString& message)
{
    std::fprintf(stderr, "korva_host: %s\n", message.toLocal8Bit().constData());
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
    if (QString error; !parseHostOptions(arguments, options, error))
        return fail(error);
    if (options.help) {
        std::printf("%s", hostUsage().toLocal8Bit().constData());
        return 0;
    }
    if (!haveDisplay())
        return fail(QStringLiteral("não há tela (DISPLAY); para desenhar a janela sem tela use QT_QPA_PLATFORM=offscreen"));

    PGconn* conn = PQconnectdb(options.conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        return fail(QStringLiteral("não foi possível conectar ao banco de dados (%1): %2")
                        .arg(describeConninfo(options.conninfo), reason));
    }
    QApplication app(argc, argv);

    void* library = dlopen(options.library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        PQfinish(conn);
        return fail(QStringLiteral("não foi possível carregar a biblioteca: %1").arg(QString::fromLocal8Bit(dlerror())));
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    auto show = reinterpret_cast<ShowFn>(dlsym(library, "Ex_F_RDemonstrativoResultadoVendaFaturamento"));
    auto libExit = reinterpret_cast<ExitFn>(dlsym(library, "LibExit"));
    if (!dbSync || !show || !libExit) {
        dlclose(library);
        PQfinish(conn);
        return fail(QStringLiteral("a biblioteca %1 não exporta DBSync, Ex_F_RDemonstrativoResultadoVendaFaturamento e LibExit")
                        .arg(options.library));
    }

    int status = 0;
    if (QString error; !prepareHostSession(conn, options, error)) {
        status = fail(error);
    } else {
        dbSync(0, conn, 0);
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
    }
    dlclose(library);
    PQfinish(conn);
    return status;
}
