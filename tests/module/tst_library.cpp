// The real library through its C boundary, as a host loads it.
#include "tests/support/qt_print.h"
#include "tests/support/test_database.h"

#include <QApplication>
#include <QToolButton>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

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

    // RTLD_NOW resolves the library's functions at once, so a missing one fails here and not in a
    // later call. RTLD_LOCAL keeps its names out of the program's global scope.
    void* lib = dlopen(KORVA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    // dlsym returns an untyped address, so the compiler cannot check these signatures; they have
    // to match the exported functions by hand.
    auto dbSync = reinterpret_cast<void (*)(std::uintptr_t, void*, std::uintptr_t)>(dlsym(lib, "DBSync"));
    auto show = reinterpret_cast<void (*)(std::uintptr_t, unsigned char)>(
        dlsym(lib, "Ex_F_RDemonstrativoResultadoVendaFaturamento"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    ASSERT_TRUE(dbSync && show && libExit);
    // Nothing else leaks out of the library.
    EXPECT_EQ(dlsym(lib, "_ZN5korva12syncDatabaseEPv"), nullptr);

    dbSync(0, host.get(), 0);
    EXPECT_EQ(host.scalar("select count(*) from korva.korva_session"), "0");
    // The zero flag asks for a modeless window, so the call returns while the window is still
    // open.
    show(0, 0);
    QWidget* window = reportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Demonstrativo de Resultado de Vendas"));
    EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("B_Visualiza"))->text(), QStringLiteral("&View"));
    EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("B_Sair"))->text(), QStringLiteral("E&xit"));

    libExit();
    EXPECT_NE(reportWindow(), nullptr);  // a modeless window lives until the library goes
    EXPECT_EQ(dlclose(lib), 0);
    // A successful dlclose alone does not prove the library was unloaded; the vanished window
    // shows that its cleanup ran.
    EXPECT_EQ(reportWindow(), nullptr);
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);  // the host's connection is still the host's
}

} // namespace
