#pragma once

#include <QObject>

// Entering and leaving the control: edit form, selection, range check and the
// exit handlers of the windows.
class NumEditFocusTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void enteringRewritesAndSelectsAll();
    void firstClickSelectsAll();
    void rangeCheckOnLeaving_data();
    void rangeCheckOnLeaving();
    void exitHandlerKeepsTheFocus();
    void exitHandlerWithDialogLetsGo();
    void exitHandlerMovesTheFocusElsewhere();
    void windowSwitchIsNotAnExit();
};
