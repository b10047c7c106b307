#pragma once

#include <QObject>

// What typing, clipboard and navigation keys do to the text and caret.
class NumEditKeysTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void typing_data();
    void typing();
    void navigationKeys_data();
    void navigationKeys();
    void enterReachesTheWindow();
    void clipboard();
    void inputMethodTextIsFiltered();
    void readOnlyTextIsNotToggled();
};
