#pragma once
// The widget toolkit's built-in texts (button captions, context menus,
// dialogs) from the host's localisation file "traducaodevexpress.ini" in the
// host executable's folder: its second language section, installed into the
// application while this object lives and is active.

#include "language/ini_translator.h"

#include <QString>

namespace korva {

class ToolkitLocalizer {
public:
    ToolkitLocalizer() = default;
    ~ToolkitLocalizer();
    ToolkitLocalizer(const ToolkitLocalizer&) = delete;
    ToolkitLocalizer& operator=(const ToolkitLocalizer&) = delete;

    // Reads the file and installs its texts; false, changing nothing, when
    // there is no file or it has no second section.
    bool activate();
    bool active() const { return active_; }
    // Puts the file's texts above translators installed since (the host's
    // file wins over Qt's own translations).
    void raise();

    // The folder searched instead of the executable's (tests); empty: the
    // executable's again.
    static void setFolder(const QString& folder);

private:
    IniTranslator translator_;
    bool active_ = false;
};

} // namespace korva
