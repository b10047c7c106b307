#pragma once
// Qt's own texts (the print and file dialogs, standard buttons) in the
// module's language: qtbase_pt_BR for Portuguese, qtbase_es for Spanish, from
// Qt's translations folder; English is Qt's own.

#include <QString>
#include <QTranslator>

namespace korva {

class QtTranslations {
public:
    QtTranslations() = default;
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Installs the texts of `language` (1 Portuguese, 2 Spanish, 3 English)
    // in place of the former ones; false when its file is missing, and then
    // Qt speaks English.
    bool setLanguage(int language);
    // The translation file of a language ("qtbase_pt_BR"), empty for English.
    static QString fileOf(int language);

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace korva
