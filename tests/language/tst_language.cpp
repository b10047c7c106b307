// Language handling without a database: the dispatcher's numbers, the
// translation tables of the windows, the sections of the localisation file.
#include "language/ini_translator.h"
#include "language/language_dispatcher.h"
#include "language/translation_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

using namespace korva;

TEST(Language, TheDispatcherFallsBackToPortugueseAndAlwaysTellsTheWindows)
{
    // A new dispatcher is on language 1 before anything has been set.
    LanguageDispatcher dispatcher;
    EXPECT_EQ(dispatcher.activeLanguage(), 1);
    // Attached before the first switch, so it counts every call made in the loop.
    QSignalSpy changes(&dispatcher, &LanguageDispatcher::languageChanged);
    // The rows run in order on one dispatcher. 1 to 3 are the valid numbers; 0, 4 and -1 lie just
    // outside and give 1.
    const struct {
        int asked;
        int active;
    } rows[] = {
        {.asked = 2, .active = 2}, {.asked = 2, .active = 2}, {.asked = 3, .active = 3},
        {.asked = 0, .active = 1}, {.asked = 4, .active = 1}, {.asked = -1, .active = 1},
    };
    for (const auto& r : rows) {
        dispatcher.setActiveLanguage(r.asked);
        EXPECT_EQ(dispatcher.activeLanguage(), r.active) << "asked " << r.asked;
    }
    // Three of the six calls leave the language as it was (the second 2, then 4 and -1), and they
    // signal as well.
    EXPECT_EQ(changes.size(), 6); // a window made since the last switch follows too
    EXPECT_EQ(LanguageDispatcher::languageNames(),
              (QStringList{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}));
}

TEST(Language, ATableSetsCaptionsAndHintsAndAnEmptyTextLeavesThem)
{
    QWidget window;
    window.setObjectName(QStringLiteral("F_Teste"));
    window.setWindowTitle(QStringLiteral("Título"));
    auto* button = new QPushButton(QStringLiteral("&Sair"), &window);
    button->setObjectName(QStringLiteral("B_Sair"));
    auto* label = new QLabel(QStringLiteral("Empresa"), &window);
    label->setObjectName(QStringLiteral("lblEmpresa"));
    TranslationTable table;
    // An empty object name addresses the window itself. The fields are object, property, then the
    // Portuguese, Spanish and English texts.
    table.add({QString(), QStringLiteral("Caption"), QStringLiteral("Título"), QStringLiteral("Título ES"), QString()});
    table.add({QStringLiteral("B_Sair"), QStringLiteral("Caption"), QStringLiteral("&Sair"), QStringLiteral("&Salir"),
               QStringLiteral("E&xit")});
    // A hint ends up as the tooltip, which this button doesn't have until the table is applied.
    table.add({QStringLiteral("B_Sair"), QStringLiteral("Hint"), QStringLiteral("Fechar"), QString(),
               QStringLiteral("Close")});
    table.add({QStringLiteral("lblEmpresa"), QStringLiteral("Caption"), QStringLiteral("Empresa"),
               QStringLiteral("Compañía"), QStringLiteral("Company")});
    // No child has this name; apply has to pass over the entry and still handle the rest.
    table.add({QStringLiteral("naoExiste"), QStringLiteral("Caption"), QStringLiteral("x"), QStringLiteral("y"),
               QStringLiteral("z")});

    table.apply(&window, 3);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Título")); // no English text: kept
    EXPECT_EQ(button->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(label->text(), QStringLiteral("Company"));
    // Goes straight from English to Spanish, so a text must be replaced whichever language is
    // showing at the time.
    table.apply(&window, 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Título ES"));
    EXPECT_EQ(button->text(), QStringLiteral("&Salir"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Close")); // no Spanish hint: kept

    LanguageDispatcher dispatcher;
    // Applies the current language, here 1, and then again on each change the dispatcher signals.
    table.follow(&window, dispatcher);
    EXPECT_EQ(label->text(), QStringLiteral("Empresa")); // the dispatcher's language at once
    dispatcher.setActiveLanguage(3);
    EXPECT_EQ(label->text(), QStringLiteral("Company"));
}

// The data module installs it at creation (tst_data_module).
TEST(Language, TheLocalisationFileGivesItsSecondSection)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("traducaodevexpress.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
    // Sections count from zero, so ENU is 0 and PTB is 1. A key may carry a class name before "::"
    // to hold for that class alone.
    ini.write(
        "; comment\n[ENU]\nCancel=Cancel\n[PTB]\nCancel=Cancelar\nQLineEdit::&Copy=&Copiar\n&Copy=&Copiar tudo\n");
    // Closing writes out the buffered text, which the translator then reads by file name.
    ini.close();

    IniTranslator translator;
    ASSERT_TRUE(translator.loadSection(ini.fileName(), 1));
    EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(translator.translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar")); // the context's own first
    // There is no QTextEdit entry, so the key without a class answers.
    EXPECT_EQ(translator.translate("QTextEdit", "&Copy"), QStringLiteral("&Copiar tudo"));
    // An unlisted text gives an empty string, not the source text.
    EXPECT_TRUE(translator.translate("QLineEdit", "&Paste").isEmpty());
    EXPECT_FALSE(IniTranslator().loadSection(ini.fileName(), 2)); // no third section
    // A missing file is reported through the return value, like a missing section.
    EXPECT_FALSE(IniTranslator().loadSection(dir.filePath(QStringLiteral("nenhum.ini")), 1));
}
