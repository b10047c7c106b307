#include "language/language_dispatcher.h"

namespace korva {

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    active_ = language;
    // Windows follow even when the number is unchanged: a new window may
    // have been made since the last switch.
    emit languageChanged(language);
}

} // namespace korva
