// The real library through its C boundary, as a host loads it.
#include "tests/support/qt_print.h"
#include "tests/support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using DBSyncFn = void (*)(std::uintptr_t, void*, std::uintptr_t);
using ShowFn = void (*)(std::uintptr_t, unsigned char);
using ExitFn = void (*)();

// Only a visible window counts, and null means none is showing. It finds the library's window
// because the program and the library share one QApplication.
QWidget* reportWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_RDemonstrativoResultadoVendaFaturamento") && w->isVisible())
            return w;
    return nullptr;
}

TEST(Library, LoadSyncShowAndExit)
{
    korva::test::TestDatabase db("library");
    korva::test::Connection host(db.conninfo());
    host.exec("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)");

    void* lib = dlopen(KORVA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<void (*)(std::uintptr_t, void*, std::uintptr_t)>(dlsym(lib, "DBSync"));
    auto show = reinterpret_cast<void (*)(std::uintptr_t, unsigned char)>(
        dlsym(lib, "Ex_F_RDemonstrativoResultadoVendaFaturamento"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    ASSERT_TRUE(dbSync && show && libExit);
    // Nothing else leaks out of the library.
    EXPECT_EQ(dlsym(lib, "_ZN5korva12syncDatabaseEPv"), nullptr);

    dbSync(0, host.get(), 0);
    EXPECT_EQ(host.scalar("select count(*) from korva.korva_session"), "0");
    show(0, 0);
    QWidget* window = reportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Demonstrativo de Resultado de Vendas"));
    EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("B_Visualiza"))->text(), QStringLiteral("&View"));
    EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("B_Sair"))->text(), QStringLiteral("E&xit"));

    libExit();
    EXPECT_NE(reportWindow(), nullptr); // a modeless window lives until the library goes
    EXPECT_EQ(dlclose(lib), 0);
    EXPECT_EQ(reportWindow(), nullptr);
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK); // the host's connection is still the host's
}

// The dialogs are made while the library loads, when the objects of other
// files may not be initialised yet: the warehouse lookup still offers every
// operator, with "Contendo" chosen, and the columns of its statement.
TEST(Library, TheWarehouseLookupMadeAtLoadOffersItsOperators)
{
    korva::test::TestDatabase db("library_lookup");
    korva::test::Connection host(db.conninfo());
    host.exec("INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, ativo) VALUES (1, 'CENTRAL', 1), "
              "(2, 'FILIAL', 1)");

    void* lib = dlopen(KORVA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    const auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    const auto show = reinterpret_cast<ShowFn>(dlsym(lib, "Ex_F_RDemonstrativoResultadoVendaFaturamento"));
    const auto libExit = reinterpret_cast<ExitFn>(dlsym(lib, "LibExit"));
    ASSERT_TRUE(dbSync && show && libExit);
    dbSync(0, host.get(), 0);
    show(0, 0);
    QWidget* window = reportWindow();
    ASSERT_NE(window, nullptr);

    QStringList operators, columns;
    QString chosenOperator, chosenColumn;
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("F_PesquisaGlobal5Report"))
            return;
        opened = true;
        const auto* operatorList = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        const auto* columnList = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        for (int i = 0; operatorList && i < operatorList->count(); ++i)
            operators << operatorList->itemText(i);
        for (int i = 0; columnList && i < columnList->count(); ++i)
            columns << columnList->itemText(i);
        chosenOperator = operatorList ? operatorList->currentText() : QString();
        chosenColumn = columnList ? columnList->currentText() : QString();
        dialog->reject();
    });
    poll.start(20);
    QTimer::singleShot(10000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            static_cast<QDialog*>(modal)->reject();
    });
    window->findChild<QToolButton*>(QStringLiteral("B_Almoxarifado"))->click();
    poll.stop();

    EXPECT_TRUE(opened);
    EXPECT_EQ(operators, (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
    EXPECT_EQ(chosenOperator, QStringLiteral("Contendo"));
    EXPECT_EQ(columns, (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(chosenColumn, QStringLiteral("Descrição"));

    window->close();
    libExit();
    EXPECT_EQ(dlclose(lib), 0);
}

// What the library holds at namespace scope is constant-initialised or made
// on first use: no code runs for it while the library loads, so nothing made
// at load can read an object not initialised yet. GCC names such code
// _GLOBAL__sub_I_ and the file it initialises.
TEST(Library, NoObjectOfTheLibraryIsInitialisedByCodeAtLoad)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral(KORVA_MODULE_PATH)});
    ASSERT_TRUE(nm.waitForFinished(60000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList initialised;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n'))
        if (const qsizetype at = line.indexOf("_GLOBAL__sub_I_"); at >= 0)
            initialised << QString::fromLatin1(line.mid(at + 15));
    EXPECT_TRUE(initialised.isEmpty()) << initialised.join(u' ').toStdString();
}

} // namespace
