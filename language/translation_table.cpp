/*
 * Writes a language's texts into a window's widgets and actions, found by object name. follow()
 * applies the current language and then repeats apply() on each languageChanged signal, so a
 * switch reaches windows already open.
 */
#include "language/translation_table.h"

#include "language/language_dispatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

namespace korva {

namespace {

// The window is compared first, so its caption always goes to the title bar. Objects of no listed
// class get a dynamic or declared "text" property instead.
void setCaption(QObject* target, QWidget* window, const QString& text)
{
    if (target == window)
        window->setWindowTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setText(text);
    else
        target->setProperty("text", text);
}

// Objects that are neither widget nor action are left alone.
void setHint(QObject* target, const QString& text)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setToolTip(text);
}

} // namespace

void TranslationTable::apply(QWidget* window, int language) const
{
    for (const TranslationRow& row : rows_) {
        // Any number other than 2 or 3 selects Portuguese.
        const QString& text = language == 2 ? row.spanish : language == 3 ? row.english : row.portuguese;
        if (text.isEmpty())
            continue;
        QObject* target = row.component.isEmpty() || row.component == window->objectName()
                              ? window
                              : window->findChild<QObject*>(row.component);
        // A row whose component isn't in this window is skipped, and the remaining rows still
        // apply.
        if (!target)
            continue;
        if (row.property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0)
            setCaption(target, window, text);
        else if (row.property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0)
            setHint(target, text);
    }
}

void TranslationTable::follow(QWidget* window, LanguageDispatcher& dispatcher) const
{
    apply(window, dispatcher.activeLanguage());
    // The lambda holds its own copy of the table, so the table may go before the window, but rows
    // added later don't reach it. With the window as context object, Qt drops the connection when
    // the window is destroyed.
    QObject::connect(&dispatcher, &LanguageDispatcher::languageChanged, window,
                     [table = *this, window](int language) { table.apply(window, language); });
}

} // namespace korva
