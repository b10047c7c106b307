// Window tests of the numeric edit, offscreen with Brazilian Portuguese.
#include "tst_numedit_display.h"
#include "tst_numedit_focus.h"
#include "tst_numedit_keys.h"

#include "tests/support/locale.h"

#include <QApplication>
#include <QList>
#include <QTest>

#include <algorithm>

namespace {

bool hasFunction(const QObject& test, const QString& name)
{
    return test.metaObject()->indexOfMethod(qPrintable(name + QStringLiteral("()"))) >= 0;
}

// Test functions named on the command line ("typing", "typing:row"); other
// arguments are options of QTest or their values.
QStringList namedFunctions(int argc, char** argv, const QList<QObject*>& tests)
{
    QStringList names;
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]).section(u':', 0, 0);
        for (const QObject* test : tests) {
            if (hasFunction(*test, name))
                names << name;
        }
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    korva::test::useBrazilianLocale();
    QApplication app(argc, argv);
    NumEditKeysTest keys;
    NumEditFocusTest focus;
    NumEditDisplayTest display;
    const QList<QObject*> tests{&keys, &focus, &display};
    // Each test object runs unless functions are named and none is its own.
    const QStringList names = namedFunctions(argc, argv, tests);
    int failed = 0;
    for (QObject* test : tests) {
        const bool named =
            std::any_of(names.cbegin(), names.cend(), [test](const QString& name) { return hasFunction(*test, name); });
        if (names.isEmpty() || named)
            failed += QTest::qExec(test, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
