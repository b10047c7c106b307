// The text rules of the numeric edit, without a widget.
#include "controls/numeric_text.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace korva;

// Covers both directions of the conversion: text to number with parseNumericText(), and number to
// text with editForm(), which has no grouping, and displayForm(), which has it.
class NumericTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void parsing_data();
    void parsing();
    void forms_data();
    void forms();
    void symbolsFollowTheLocale();
};

void NumericTextTest::initTestCase()
{
    // Runs once before the tests. symbolsFollowTheLocale() calls NumberSymbols::of() without a
    // locale and expects the Brazilian symbols set here, whatever the machine uses.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

// Parsing never fails: a minus counts only as the very first character, the first separator starts
// the decimals, and everything else that is not a digit is skipped. "1,2,3" is thus read as 1,
// then the decimals 2 and 3, which gives 1.23.
void NumericTextTest::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("grouped with decimals") << "1.234,56" << 1234.56;
    QTest::newRow("leading minus") << "-12" << -12.0;
    QTest::newRow("trailing minus is skipped") << "12-" << 12.0;
    QTest::newRow("minus after a blank is skipped") << " -12" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("second separator skipped, its digits kept") << "1,2,3" << 1.23;
    QTest::newRow("separator first") << ",5" << 0.5;
    QTest::newRow("negative separator first") << "-,5" << -0.5;
    QTest::newRow("separator last") << "12," << 12.0;
    QTest::newRow("letters skipped") << "a1b2c,3" << 12.3;
    QTest::newRow("dot is grouping, not decimal") << "1.5" << 15.0;
    QTest::newRow("twenty digits") << "12345678901234567890" << 12345678901234567890.0;
    // 400 nines exceed the range of a double, and the result is infinity with the sign kept.
    QTest::newRow("beyond double") << "-" + QString(400, u'9') << -std::numeric_limits<double>::infinity();
}

void NumericTextTest::parsing()
{
    QFETCH(QString, text);
    QTEST(parseNumericText(text, u','), "expected");
}

void NumericTextTest::forms_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("display");

    QTest::newRow("two places") << 1234.5 << 2 << "1234,50" << "1.234,50";
    QTest::newRow("no places") << 1234.0 << 0 << "1234" << "1.234";
    QTest::newRow("millions") << 1234567.0 << 0 << "1234567" << "1.234.567";
    QTest::newRow("three digits are not grouped") << 123.0 << 0 << "123" << "123";
    QTest::newRow("negative") << -1234567.891 << 2 << "-1234567,89" << "-1.234.567,89";
    QTest::newRow("negative, three digits") << -123.0 << 0 << "-123" << "-123";
    // 0.125 is exact in binary, so this is a true tie; rounding half to even would give "0,12".
    QTest::newRow("rounds half away from zero") << 0.125 << 2 << "0,13" << "0,13";
    QTest::newRow("negative half rounds away from zero") << -2.5 << 0 << "-3" << "-3";
    // Grouping has to come after rounding: 999.999 has three integer digits, but its rounded form
    // 1000,00 has four and needs a dot.
    QTest::newRow("rounding carries into a new group") << 999.999 << 2 << "1000,00" << "1.000,00";
    // The sign also depends on the rounded number: -0.001 becomes 0,00, and "-0,00" must not
    // appear.
    QTest::newRow("negative that rounds to zero has no sign") << -0.001 << 2 << "0,00" << "0,00";
    QTest::newRow("negative zero") << -0.0 << 0 << "0" << "0";
    // 1e20 has 21 digits and must be written out in full, not with an exponent.
    QTest::newRow("beyond twenty digits stays fixed") << 1e20 << 0 << "100000000000000000000"
                                                      << "100.000.000.000.000.000.000";
    QTest::newRow("not a number shows zero") << std::numeric_limits<double>::quiet_NaN() << 2 << "0,00" << "0,00";
}

void NumericTextTest::forms()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, edit);

    const NumberSymbols symbols{u',', QStringLiteral(".")};
    QCOMPARE(editForm(value, decimals, symbols.decimal), edit);
    QTEST(displayForm(value, decimals, symbols), "display");
    // The edit form reads back as the value it shows.
    QCOMPARE(editForm(parseNumericText(edit, symbols.decimal), decimals, symbols.decimal), edit);
}

void NumericTextTest::symbolsFollowTheLocale()
{
    const NumberSymbols brazil = NumberSymbols::of();
    QCOMPARE(brazil.decimal, u',');
    QCOMPARE(brazil.group, QStringLiteral("."));

    // Here dot and comma swap roles, which shows that neither is built in: the comma is now the
    // grouping that parsing skips.
    const NumberSymbols us = NumberSymbols::of(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(displayForm(-1234.5, 2, us), QStringLiteral("-1,234.50"));
    QCOMPARE(parseNumericText(u"1,234.50", us.decimal), 1234.5);
}

// Only text is converted, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(NumericTextTest)
#include "tst_numeric_text.moc"
