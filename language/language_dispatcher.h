#pragma once
// Switches every translated window between the module's languages:
// 1 Portuguese, 2 Spanish, 3 English.

#include <QObject>
#include <QStringList>

namespace korva {

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static QStringList languageNames()
    {
        return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    }
    int activeLanguage() const { return active_; }
    // Numbers outside 1 to 3 fall back to 1.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int active_ = 1;
};

} // namespace korva
