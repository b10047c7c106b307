#pragma once
// The built-in texts of the widget toolkit (button captions, context menus,
// dialogs) from a localisation file: an INI file whose sections are languages,
// each line "text=translation" or "Context::text=translation".

#include <QHash>
#include <QTranslator>

namespace korva {

class IniTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Reads section `sectionIndex` (counting from 0, in file order); false
    // when the file cannot be read or has no such section.
    bool loadSection(const QString& path, int sectionIndex);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return texts_.isEmpty(); }

private:
    QHash<QString, QString> texts_;
};

} // namespace korva
