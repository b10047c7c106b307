/*
 * Checks what the numeric edit shows against what it holds: grouped text while unfocused, raw text
 * while focused, text rewritten by the setters, and the pixels finally painted. The _data
 * functions feed rows to the test of the same name. Tests that need focus use NumEditWindow; the
 * others work on a control that is never shown.
 */
#include "tst_numedit_display.h"

#include "numedit_fixture.h"

#include <QImage>
#include <QTest>

#include <functional>

using korva::TNumEdit;

namespace {

// Where the text ink lies in a painted control and what colour it has.
struct Ink {
    double centre = -1; // horizontal centre as a fraction of the width; -1 without ink
    QColor colour;      // the most saturated ink pixel
};

// Averages the columns that hold ink, each counted once however many of its pixels are inked. Ink
// in columns 280 to 289 of a 300 pixel wide image gives 284.5 / 300, about 0.95.
Ink findInk(const QImage& image, QColor background)
{
    Ink ink;
    double sum = 0;
    int columns = 0;
    int bestDistance = 0;
    // The four pixel margin on each side keeps the control's frame from being taken for text.
    for (int x = 4; x < image.width() - 4; ++x) {
        bool inked = false;
        for (int y = 4; y < image.height() - 4; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green()) +
                                 qAbs(pixel.blue() - background.blue());
            // The distance adds up the three channel differences: pure blue or red on white gives
            // 510, while faint smoothed edges fall under 200 and count as background.
            if (distance < 200)
                continue;
            inked = true;
            // Keeps the strongest pixel, so a half-blended edge (128, 128, 255), at distance 254,
            // gives way to solid blue at 510.
            if (distance > bestDistance) {
                bestDistance = distance;
                ink.colour = pixel;
            }
        }
        if (inked) {
            sum += x;
            ++columns;
        }
    }
    // Without ink the centre stays -1, below every minCentre, so a blank painting fails the test
    // instead of dividing by zero.
    if (columns > 0)
        ink.centre = sum / columns / image.width();
    return ink;
}

} // namespace

// Runs after every test function and every data row.
void NumEditDisplayTest::cleanup() { verifyNoWindowLeftOpen(); }

void NumEditDisplayTest::freshControl()
{
    TNumEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("0,00"));
    QCOMPARE(edit.value(), 0.0);
    // The mask drops the vertical bits, which are not under test.
    QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(edit.showSeparator());

    // A window sets the places of its code fields through the property.
    QVERIFY(edit.setProperty("Decimals", 0));
    QCOMPARE(edit.text(), QStringLiteral("0"));
    QCOMPARE(edit.property("Value").toDouble(), 0.0);
}

void NumEditDisplayTest::shownWhileUnfocused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("showSeparator");
    QTest::addColumn<QString>("shown");

    QTest::newRow("millions grouped") << "1234567" << 0 << true << "1.234.567";
    QTest::newRow("no grouping when the separator is off") << "1234567" << 0 << false << "1234567";
    QTest::newRow("two places grouped") << "1234,5" << 2 << true << "1.234,50";
    // The third decimal is rounded away and the sign stays in front of the grouped digits.
    QTest::newRow("negative grouped") << "-1234567,891" << 2 << true << "-1.234.567,89";
    QTest::newRow("typed grouping is read, then shown again") << "1.234,56" << 2 << true << "1.234,56";
    QTest::newRow("letters of a paste are not shown") << "12abc3" << 0 << true << "123";
    QTest::newRow("empty text shows zero") << "" << 2 << false << "0,00";
}

// The control is never shown, so it has no focus and shownText() gives the formatted form.
void NumEditDisplayTest::shownWhileUnfocused()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(bool, showSeparator);

    TNumEdit edit;
    edit.setDecimals(decimals);
    edit.setShowSeparator(showSeparator);
    edit.setText(text);

    QTEST(edit.shownText(), "shown");
}

// The same control is read twice: raw while it has the focus, then grouped and padded to two
// places once the focus has moved on.
void NumEditDisplayTest::shownWhileFocusedIsTheRawText()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.prepare(QStringLiteral("1234,5"), 6);
    QCOMPARE(w.edit->shownText(), QStringLiteral("1234,5"));

    w.next->setFocus();
    QCOMPARE(w.edit->shownText(), QStringLiteral("1.234,50"));
}

// Each row holds a setter call, applied to an edit that contains 1234,5 with two places.
void NumEditDisplayTest::settersRewriteTheText_data()
{
    QTest::addColumn<std::function<void(TNumEdit&)>>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value in edit form") << std::function([](TNumEdit& e) { e.setValue(1234567.891); }) << "1234567,89";
    // -0.125 is exact in binary, so this is a true half and tests the rounding rule rather than a
    // representation error.
    QTest::newRow("value rounds half away from zero")
        << std::function([](TNumEdit& e) { e.setValue(-0.125); }) << "-0,13";
    QTest::newRow("fewer places round the value") << std::function([](TNumEdit& e) { e.setDecimals(0); }) << "1235";
    QTest::newRow("more places pad with zeros") << std::function([](TNumEdit& e) { e.setDecimals(3); }) << "1234,500";
}

void NumEditDisplayTest::settersRewriteTheText()
{
    QFETCH(std::function<void(TNumEdit&)>, change);

    NumEditWindow w;
    QVERIFY(w.show());
    // Starts with a caret and no selection, so the full selection checked at the end must come
    // from the setter.
    w.prepare(QStringLiteral("1234,5"), 2);

    change(*w.edit);

    QTEST(w.edit->text(), "expected");
    QCOMPARE(w.edit->selectedText(), w.edit->text()); // focused: all selected
}

// The bounds are wide enough to allow for differences in font and margin, yet left, centre and
// right do not overlap.
void NumEditDisplayTest::paintedAlignment_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("minCentre"); // fractions of the width
    QTest::addColumn<double>("maxCentre");

    QTest::newRow("right") << Qt::Alignment(Qt::AlignRight) << true << 0.75 << 1.0;
    QTest::newRow("left") << Qt::Alignment(Qt::AlignLeft) << true << 0.0 << 0.25;
    QTest::newRow("centre") << Qt::Alignment(Qt::AlignHCenter) << true << 0.4 << 0.6;
    QTest::newRow("disabled: grey text") << Qt::Alignment(Qt::AlignRight) << false << 0.75 << 1.0;
}

void NumEditDisplayTest::paintedAlignment()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, enabled);
    QFETCH(double, minCentre);
    QFETCH(double, maxCentre);

    TNumEdit edit;
    edit.resize(300, 30);
    edit.setValue(1234);
    edit.setProperty("Alignment", QVariant::fromValue(alignment));
    edit.setEnabled(enabled);
    // Telling colours for the enabled and the disabled text.
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, Qt::white);
    // Without a colour group, setColor() sets all groups, the disabled one included, so the
    // disabled colours have to be set after these.
    palette.setColor(QPalette::Text, Qt::blue);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::red);
    edit.setPalette(palette);

    QImage image(edit.size(), QImage::Format_RGB32);
    // Paints straight into the image, so no window needs to be shown.
    edit.render(&image);

    const Ink ink = findInk(image, Qt::white);
    QVERIFY2(ink.centre >= minCentre && ink.centre <= maxCentre,
             qPrintable(QStringLiteral("ink centred at %1 of the width").arg(ink.centre)));
    // The colour proves that the painting took the palette group matching the enabled state.
    const QColor expected = enabled ? QColor(Qt::blue) : QColor(Qt::red);
    QCOMPARE(ink.colour, expected);
}
