/*
 * Loads one section of an INI file into a hash and answers Qt's translation requests from it.
 * Sections are told apart by position alone, so the names in brackets don't matter.
 */
#include "language/ini_translator.h"

#include <QFile>
#include <QTextStream>

namespace korva {

bool IniTranslator::loadSection(const QString& path, int sectionIndex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QHash<QString, QString> texts;
    int section = -1;
    bool found = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            ++section;
            found = found || section == sectionIndex;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Splits at the first "=", so "Dlg::Yes=Si" gives the key "Dlg::Yes" and the text "Si". A
        // line starting with "=" is dropped, and a repeated key keeps its last text.
        if (section == sectionIndex && eq > 0)
            texts.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    if (!found)
        return false;
    // Replaced only on success, so a failed load keeps the earlier texts.
    texts_ = std::move(texts);
    return true;
}

QString IniTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    const QString source = QString::fromUtf8(sourceText);
    // A text given for this context wins over the general one.
    auto it = texts_.constFind(QString::fromUtf8(context) + QStringLiteral("::") + source);
    if (it == texts_.constEnd())
        it = texts_.constFind(source);
    return it == texts_.constEnd() ? QString() : *it;
}

} // namespace korva
