#pragma once

#include <QObject>

// What the control shows and holds: text forms, properties, painting.
class NumEditDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void freshControl();
    void shownWhileUnfocused_data();
    void shownWhileUnfocused();
    void shownWhileFocusedIsTheRawText();
    void settersRewriteTheText_data();
    void settersRewriteTheText();
    void paintedAlignment_data();
    void paintedAlignment();
};
