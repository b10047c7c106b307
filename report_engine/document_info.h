#pragma once
// What a PDF file says of itself in its document information.

#include <QString>

namespace korva::report {

struct DocumentInfo {
    QString title;
    QString subject;
    QString author;
};

} // namespace korva::report
