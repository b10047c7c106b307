#pragma once
// The white toolbar across the top of the module's windows: a 37-pixel panel
// with a 5-pixel spacer, the button row and a 3-pixel bottom line.

#include <QFrame>
#include <QIcon>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

class Toolbar : public QFrame {
public:
    explicit Toolbar(QWidget* parent);
    // A flat button with its glyph, bold navy caption and hint, added at the right end.
    QToolButton* addButton(const QString& objectName, const QString& caption, const QString& hint,
                           const QIcon& icon = {});
    void addDivider(const QString& objectName);

private:
    QWidget* row_;
};

// Lays a window out as the module's windows are: the toolbar across the top
// and the client area filling the rest; returns the client area's layout.
QVBoxLayout* layoutToolbarWindow(QWidget* window, Toolbar* toolbar);

} // namespace korva
