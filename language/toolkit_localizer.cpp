/*
 * Installs one translator into the application at most once and takes it out again on destruction,
 * with active_ guarding every step.
 */
#include "language/toolkit_localizer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace korva {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

void ToolkitLocalizer::setFolder(const QString& folder) { folderOverride() = folder; }

ToolkitLocalizer::~ToolkitLocalizer()
{
    if (active_)
        QCoreApplication::removeTranslator(&translator_);
}

void ToolkitLocalizer::raise()
{
    if (!active_)
        return;
    // Qt asks the translator installed last first, so removing and installing again moves this one
    // to the top.
    QCoreApplication::removeTranslator(&translator_);
    QCoreApplication::installTranslator(&translator_);
}

bool ToolkitLocalizer::activate()
{
    const QString folder = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    const QString path = folder + QStringLiteral("/traducaodevexpress.ini");
    // When already active this returns true without reading the file again.
    if (active_ || !QFileInfo::exists(path) || !translator_.loadSection(path, 1))
        return active_;
    QCoreApplication::installTranslator(&translator_);
    active_ = true;
    return true;
}

} // namespace korva
